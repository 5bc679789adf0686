/*
 * Prints through the window and examines what comes out: words and ink on PDF pages, jobs in a
 * print server's queue, or bytes at a port that is a plain file in the scratch folder. There are
 * two ways to the paper. The ordinary one goes through a printer, either handed over by the test
 * or chosen in the real print dialog. Fast printing writes a working copy and sends its bytes to
 * the port in the background, so those tests wait for the result. Messages are collected from the
 * host, and taking them empties the list.
 */
#include <sys/stat.h>
#include <QDialogButtonBox>
#include <QPrinterInfo>
#include <QSpinBox>

#include "tests/support/Pdf.h"
#include "tests/support/PrintServer.h"
#include "tests/window/WindowFixture.h"

namespace pelmik {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::SizeIs;

class Printing : public WindowFixture {
protected:
    std::vector<PdfPage> printToPdf() {
        // Without this, a job that printed nothing would leave the PDF of the job before to be
        // read as its own.
        QFile::remove(QString::fromStdString(scratch.path("print.pdf")));
        printer.use(pdfPrinter(scratch.path("print.pdf")));
        click("cmdPrint");
        return readPdf(scratch.path("print.pdf"));
    }

    /// Lets `fillIn` work the real print dialog, and presses `button`.
    void inPrintDialog(const std::function<void(QDialog*)>& fillIn,
                       QDialogButtonBox::StandardButton button = QDialogButtonBox::Ok) {
        // The reply has to be in place before the menu opens the dialog, which then holds up the
        // menu call until it is closed.
        willReply([=](QDialog* dialog) {
            fillIn(dialog);
            // Pressing the button may open a question, which would wait for an answer that nobody
            // gives. The timer is started before the click, so it fires inside the question's own
            // event loop, reports its text as a failure and closes it. It belongs to the dialog
            // and so cannot fire after the dialog is gone.
            QTimer::singleShot(0, dialog, [dialog] {
                if (auto* question = dialog->findChild<QMessageBox*>()) {
                    ADD_FAILURE() << question->text().toStdString();
                    question->reject();
                }
            });
            dialog->findChild<QDialogButtonBox*>()->button(button)->click();
        });
        menu("mnuPrinterSelect");
    }

    void chooseFile(const std::string& name,
                    QDialogButtonBox::StandardButton button = QDialogButtonBox::Ok) {
        // The name is held by reference, which works because the dialog has come and gone before
        // chooseFile returns.
        const auto fillIn = [&name](QDialog* dialog) {
            auto* printers = dialog->findChild<QComboBox*>("printers");
            printers->setCurrentIndex(printers->count() - 1); // The last one is the PDF file.
            dialog->findChild<QLineEdit*>("filename")->setText(QString::fromStdString(name));
        };
        inPrintDialog(fillIn, button);
    }

    static void chooseOffice(QDialog* dialog) {
        dialog->findChild<QComboBox*>("printers")->setCurrentText("Office");
    }

    // With cmdModeCancel the fast way stays chosen, but the margin typed here is not taken over.
    void chooseFastPrinting(const char* margin, const char* button = "cmdModeSave") {
        menu("mnuPrintMode");
        click("optFast");
        set({{"txtLmr", margin}});
        click(button);
    }

    // The port is written in the background, so the bytes may come some time after the click.
    void expectAtPort(const std::string& bytes) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return scratch.bytes("lp0") == bytes; }));
    }

    static auto word(const char* text) { return Field(&PdfWord::text, text); }
};

TEST_F(Printing, ATextIsOneJobOf62LinesAPage) {
    std::string text;
    for (int line = 1; line <= 130; ++line)
        text += "줄" + std::to_string(line) + "\n";
    showText(text);
    const std::vector<PdfPage> pages = printToPdf();
    ASSERT_THAT(pages, ElementsAre(SizeIs(62), SizeIs(62), SizeIs(6)));
    EXPECT_EQ(pages[2][0].text, "줄125");
    for (const PdfPage& page : pages) {
        EXPECT_NEAR(page[0].place.left(), 30, 0.1);
        // The 30 mm mark runs through the first line, not along its top edge.
        EXPECT_TRUE(page[0].place.top() < 30 && page[0].place.bottom() > 30);
    }
    // From the first line to the 62nd there are 61 steps of 4 mm, 244 mm in all.
    EXPECT_NEAR(pages[0][61].place.top() - pages[0][0].place.top(), 61 * 4, 0.1);
}

TEST_F(Printing, ALongLineKeepsItsDistance) {
    // The points lie 300 and 400 apart, so the report has a distance of exactly 500.0000 to look
    // for.
    scratch.put("data/test.dat", "TM a 500000 200000\n   b 500300 200400\nDIST a b");
    menu("mnuBatchGo");
    click("cmdPrintMode");
    EXPECT_FALSE(isOnShow("frmeFile"));
    control<QComboBox>("cmbSize")->setCurrentText("12");
    // Cancel closes the panel, yet the size of 12 chosen before it still holds for the print.
    click("cmdModeCancel");
    const PdfPage lastPage = printToPdf().back();
    // Eight digits, each half as wide as the 12 points are high.
    EXPECT_THAT(lastPage, Contains(testing::AllOf(
                              word("500.0000"), testing::Truly([](const PdfWord& printed) {
                                  // Half of 12 points is 6, so eight characters take 48 points,
                                  // and 48 * 25.4 / 72 is 16.9 mm.
                                  return std::abs(printed.place.width() - 8 * 6 * 25.4 / 72) < 0.1;
                              }))));
    for (const PdfWord& printed : lastPage)
        EXPECT_LE(printed.place.right(), 210) << printed.text;
}

TEST_F(Printing, EachEffectAndStyleReachesThePaper) {
    showText("|          |"); // It starts at 30 mm from the left, on the line at 30 mm.
    // Prints the text with one style and at most one effect, and returns the bounds of the ink
    // inside the area, in millimetres. An empty effect name clears both boxes, so nothing carries
    // over from the call before.
    const auto inkWith = [this](const char* style, const char* effect, const QRectF& area) {
        menu("mnuPrintMode");
        control<QComboBox>("cmbFontStyle")->setCurrentText(style);
        for (const char* box : {"chk1", "chk2"})
            control<QCheckBox>(box)->setChecked(std::string_view(box) == effect);
        click("cmdModeSave");
        printToPdf();
        return inkOnPdf(scratch.path("print.pdf"), area);
    };
    // This area lies between the two bars, where the text has nothing but blanks. Any ink found
    // here comes from the effect.
    const QRectF blanks(35, 25, 10, 10);
    EXPECT_TRUE(inkWith("보통", "", blanks).isEmpty());
    EXPECT_NEAR(inkWith("보통", "chk1", blanks).center().y(), 29, 0.5) << "struck through";
    EXPECT_NEAR(inkWith("보통", "chk2", blanks).center().y(), 30.5, 0.5) << "underlined";

    const QRectF bar(28, 25, 6, 10);
    const double plain = inkWith("보통", "", bar).width();
    const double bold = inkWith("굵게", "", bar).width();
    EXPECT_GT(bold, plain);
    // A slanted bar leans over its whole height, so its bounds are wider than those of a thick
    // upright one.
    EXPECT_GT(inkWith("기울임꼴", "", bar).width(), bold + 0.3);

    const QRectF line(28, 25, 40, 10);
    const double inFixedPitch = inkWith("보통", "", line).width();
    control<QComboBox>("cmbFont")->setCurrentText("굴림"); // Its blanks are narrower.
    // The closing bar moves to the left when the blanks shrink, which shows that the new font
    // reached the paper.
    EXPECT_LT(inkWith("보통", "", line).width(), inFixedPitch - 3);
}

TEST_F(Printing, PrintsWhatTheViewerShows) {
    menu("mnuBatchGo");
    click("cmdShow");
    // While the plot is on show it is the plot that prints, on a single page, and no working copy
    // of the text is made.
    EXPECT_THAT(printToPdf(), ElementsAre(testing::AllOf(Contains(word("인천부두끝")),
                                                         Contains(word("Pelmik")))));
    EXPECT_FALSE(scratch.has("data/pelmik.tmp"));
    showText("저장된 ");
    // This edit is never saved, and it lands in front of the stored word. Both must print, in that
    // order.
    typeInViewer("고친 ");
    EXPECT_THAT(printToPdf(), ElementsAre(ElementsAre(word("고친"), word("저장된"))));
}

TEST_F(Printing, TheSheetChosenOnceHoldsTheWholePlot) {
    menu("mnuBatchGo");
    click("cmdShow");
    auto landscape = pdfPrinter(scratch.path("plot.pdf"));
    landscape->setPageOrientation(QPageLayout::Landscape);
    // The orientation is set on the printer before the dialog opens. Choosing a file there must
    // keep it, or the plot would not fit the 297 by 210 mm tested below.
    printer.use(std::move(landscape));
    chooseFile(scratch.path("plot.pdf"));
    click("cmdPrint");
    const PdfPage page = readPdf(scratch.path("plot.pdf")).at(0);
    EXPECT_THAT(page, Contains(Field(&PdfWord::text, testing::MatchesRegex("..:..:.."))));
    for (const PdfWord& printed : page)
        EXPECT_TRUE(QRectF(0, 0, 297, 210).contains(printed.place)) << printed.text;
}

TEST_F(Printing, ThePrinterChosenInTheDialogServesUntilAnotherIsChosen) {
    showText("text");
    chooseFile(scratch.path("chosen.pdf"));
    // The cancelled choice comes last, so it would win if the dialog stored anything before Ok.
    chooseFile(scratch.path("cancelled.pdf"), QDialogButtonBox::Cancel);
    click("cmdPrint");
    EXPECT_THAT(readPdf(scratch.path("chosen.pdf")), ElementsAre(ElementsAre(word("text"))));
}

TEST_F(Printing, AFileIsReplacedOnlyAfterOneQuestionThatNamesIt) {
    showText("first");
    const std::string inHome = QDir::home().filePath("report.pdf").toStdString();
    chooseFile("report.pdf");
    click("cmdPrint");

    showText("second");
    // The full path and the bare name mean the same file, because a name without a folder goes to
    // the home folder. No and Cancel must both leave the first print in place.
    for (const std::string& name : {inHome, std::string("report.pdf")}) {
        chooseFile(name);
        willAnswer(name == inHome ? QMessageBox::No : QMessageBox::Cancel);
        click("cmdPrint");
    }
    EXPECT_THAT(readPdf(inHome), ElementsAre(ElementsAre(word("first"))));
    // No new choice is made here: a refused question leaves the printer chosen, so the next print
    // asks again.
    willAnswer(QMessageBox::Yes);
    click("cmdPrint");
    EXPECT_THAT(readPdf(inHome), ElementsAre(ElementsAre(word("second"))));
    EXPECT_THAT(questions, testing::Each(HasSubstr(inHome)));
}

TEST_F(Printing, AJobThatThePrintSystemRefusesIsToldOf) {
    PrintServer server;
    showText("text");
    inPrintDialog(chooseOffice);
    const auto print = [this] {
        click("cmdPrint");
        return host.takeMessages();
    };
    // The queue still exists but turns jobs away. The next job accepted is number 1, so the
    // refused one left nothing behind.
    server.run("cupsreject", {"Office"});
    EXPECT_THAT(print(), ElementsAre(HasSubstr("Office")));

    server.run("cupsaccept", {"Office"});
    EXPECT_THAT(print(), testing::IsEmpty());
    EXPECT_THAT(server.run("lpstat", {"-o"}), HasSubstr("Office-1 "));

    // Now the queue itself is gone while the window still has it chosen.
    server.run("lpadmin", {"-x", "Office"});
    EXPECT_THAT(print(), ElementsAre(HasSubstr("Office")));
    // The queue is put back before the server stops, so that the last failure comes from the
    // silent server and not from a missing queue.
    server.addOffice();
    server.stop();
    EXPECT_THAT(print(), ElementsAre(HasSubstr("Office")));
    EXPECT_THAT(printToPdf(), SizeIs(1)) << "a file is not blamed for the job before";
}

TEST_F(Printing, AReopenedDialogShowsWhatIsInForce) {
    const PrintServer server;
    showText("text");
    // All three values differ from what a fresh dialog offers, so finding them again means that
    // they were kept.
    inPrintDialog([](QDialog* dialog) {
        chooseOffice(dialog);
        dialog->findChild<QSpinBox*>("copies")->setValue(3);
        dialog->findChild<QCheckBox*>("collate")->setChecked(false);
        dialog->findChild<QCheckBox*>("reverse")->setChecked(true);
    });
    const auto expectShown = [this](const char* printerName) {
        inPrintDialog([=](QDialog* dialog) {
            EXPECT_THAT(dialog->findChild<QComboBox*>("printers")->currentText().toStdString(),
                        HasSubstr(printerName));
            EXPECT_EQ(dialog->findChild<QSpinBox*>("copies")->value(), 3);
            EXPECT_FALSE(dialog->findChild<QCheckBox*>("collate")->isChecked());
            EXPECT_TRUE(dialog->findChild<QCheckBox*>("reverse")->isChecked());
        });
    };
    expectShown("Office");
    // Going to a file must not lose the copies and their order, and a name without a suffix must
    // count as a file too.
    for (const char* file : {"report.pdf", "no suffix"}) {
        chooseFile(scratch.path(file));
        expectShown("PDF");
        click("cmdPrint");
        EXPECT_TRUE(scratch.has(file)) << file;
    }
    // The queue is empty, so the prints to the two files did not also go to the printer chosen
    // before.
    EXPECT_EQ(server.run("lpstat", {"-o"}), "");

    inPrintDialog(chooseOffice);
    expectShown("Office");
    click("cmdPrint");
    EXPECT_THAT(server.run("lpstat", {"-o"}), HasSubstr("Office-1 "));
}

TEST_F(Printing, TheDialogOffersNoChoiceOfPages) {
    const PrintServer server;
    inPrintDialog([](QDialog* dialog) {
        chooseOffice(dialog);
        const auto* buttons = dialog->findChild<QDialogButtonBox*>();
        for (QAbstractButton* button : buttons->buttons()) {
            // Folded options are invisible whether the dialog offers them or not. Unfolding them
            // gives the checks below a meaning, and the visible copies box proves that it worked.
            if (buttons->buttonRole(button) == QDialogButtonBox::ResetRole)
                button->click(); // Unfolds the options.
        }
        const auto offers = [dialog](const char* name) {
            return dialog->findChild<QWidget*>(name)->isVisible();
        };
        EXPECT_TRUE(offers("copies"));
        EXPECT_FALSE(offers("printRange") || offers("pagesRadioButton") || offers("pageSetCombo"));
    });
}

TEST_F(Printing, ACharacterOutsideTheCodePageStopsNoPrint) {
    showText("측점 – 1");
    // The page is drawn from the text itself and keeps the dash. Only the working copy, in the
    // code page, has to replace it, and that is no reason for a message here.
    EXPECT_THAT(printToPdf(), ElementsAre(ElementsAre(word("측점"), word("–"), word("1"))));
    EXPECT_EQ(scratch.bytes("data/pelmik.tmp"), cp949("측점 ？ 1"));
    EXPECT_THAT(host.takeMessages(), testing::IsEmpty());

    // The port has to exist beforehand, because printing does not create it.
    scratch.put("lp0", "");
    chooseFastPrinting("0");
    click("cmdPrint");
    // This time the replaced character does reach the paper, so the user is told.
    EXPECT_THAT(host.takeMessages(), ElementsAre(HasSubstr("？")));
    expectAtPort(cp949("측점 ？ 1"));
}

TEST_F(Printing, WhatCannotBePrintedIsTold) {
    showText("text");
    if (QPrinterInfo::availablePrinterNames().isEmpty()) { // Never on a developer's real paper.
        click("cmdPrint");
        EXPECT_THAT(host.takeMessages(), ElementsAre(HasSubstr("프린터가 없습니다")));
    }
    // Three failures in a row, each with its own cause: a folder that does not exist, a disk that
    // is full until the closing brace, and a working copy that cannot be written. One message each
    // must come, in this order.
    printer.use(pdfPrinter(scratch.path("no/folder.pdf")));
    click("cmdPrint");
    printer.use(pdfPrinter(scratch.path("full.pdf")));
    {
        const FullDisk fullDisk(500);
        click("cmdPrint");
    }
    scratch.block("data/pelmik.tmp");
    click("cmdPrint");
    EXPECT_THAT(host.takeMessages(), ElementsAre(HasSubstr("folder.pdf"), HasSubstr("full.pdf"),
                                                 HasSubstr("pelmik.tmp")));
}

TEST_F(Printing, FastPrintingSendsItsWorkingCopyToThePort) {
    scratch.put("lp0", "");
    showText("가\n나\n");
    chooseFastPrinting("5", "cmdModeCancel");
    click("cmdPrint");
    // The margin of 5 was cancelled, so the working copy goes out as it is, with its line ends
    // turned into CR LF.
    EXPECT_EQ(scratch.bytes("code.bat"), "copy pelmik.tmp Lpt1\r\n");
    expectAtPort(cp949("가\r\n나\r\n"));

    // A margin of 2.5 becomes 2. Each line then gets two blanks in a second file, which ends with
    // a form feed and is sent instead of the first.
    chooseFastPrinting("2.5");
    menu("mnuPrintMode");
    EXPECT_EQ(text("txtLmr"), "2");
    click("cmdModeSave");
    click("cmdPrint");
    EXPECT_EQ(scratch.bytes("code.bat"), "copy temp Lpt1\r\n");
    EXPECT_THAT(scratch.lines("data/temp"), ElementsAre("  가", "  나", "\f"));
    expectAtPort(scratch.bytes("data/temp"));
}

TEST_F(Printing, AMissingPortIsToldOfAndNeverCreated) {
    showText("text");
    chooseFastPrinting("0");
    click("cmdPrint");
    std::vector<std::string> messages;
    // Taking the messages empties the host's list, so the first batch is kept. Once it is there,
    // the condition no longer asks, as a further call would overwrite it with nothing.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !messages.empty() || !(messages = host.takeMessages()).empty(); }));
    EXPECT_THAT(messages, ElementsAre(HasSubstr("lp0")));
    EXPECT_FALSE(scratch.has("lp0"));
}

TEST_F(Printing, AStalledPortDoesNotBlockTheWindow) {
    // Opening a pipe to write waits until somebody opens it to read. If the window's own thread
    // did that, the click would never return and the read below would never start.
    ASSERT_EQ(mkfifo(scratch.path("lp0").c_str(), 0600), 0);
    showText("text");
    chooseFastPrinting("0");
    click("cmdPrint"); // A pipe takes nothing until it is read, just below.
    EXPECT_EQ(scratch.bytes("lp0"), "text");
}

TEST_F(Printing, ThePanelWaitsForAGoodMarginAndGivesBackWhatItHid) {
    menu("mnuOneOpen");
    // Each bad margin leaves the panel open, and the next round opens it again from the menu. The
    // limits are those of a signed 16-bit number.
    for (const char* margin : {"", "wide", "40000", "-40000"})
        chooseFastPrinting(margin);
    EXPECT_THAT(host.takeMessages(),
                testing::AllOf(SizeIs(4), testing::Each(HasSubstr("-32768부터 32767까지"))));
    EXPECT_FALSE(control("frmeOne")->isVisible());
    // The panel was opened four times over itself, yet Escape must bring back frmeOne, which only
    // the first opening hid.
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_TRUE(control("frmeOne")->isVisible());
    EXPECT_FALSE(control("frmePrintMode")->isVisible() || control("frmeFile")->isVisible());
}

TEST_F(Printing, ThePanelGivesBackNoViewerThatWasClosedMeanwhile) {
    showText("text");
    click("cmdPrintMode");
    // The viewer hidden by the panel is shown again and then closed by the user. The panel must
    // not go by what it noted when it opened.
    menu("mnuBatchEdit");
    click("cmdClose");
    click("cmdModeCancel");
    EXPECT_FALSE(isOnShow("frmeFile"));
}

} // namespace
} // namespace pelmik
