/*
 * Exercises reading, writing, appending, copying and starting programs against a real scratch
 * folder. Text is decoded from UTF-8 or CP949 into UTF-8 with plain line feeds, and written back
 * as CP949 with CR LF. Saves are all or nothing: a failure throws FileError, and the old file must
 * still be there unchanged. Copies report through the host instead, and program starts return an
 * error code.
 */
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>
#include <QTest>

#include "platform/files/CodePage.h"
#include "platform/files/Programs.h"
#include "platform/files/TextFile.h"
#include "tests/support/RecordingHost.h"
#include "tests/support/Scratch.h"

namespace pelmik {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A byte order mark settles the encoding even if bad bytes follow. A CP949 lead byte without its
// partner becomes one U+FFFD and must not swallow the blank or line break after it, while the pair
// FF FF counts as a single fault.
TEST(CodePage, ReadsWhatEditorsWrite) {
    const std::pair<std::string, std::string> cases[] = {
        {cp949("똠방각하 C:\\a\r\n"), "똠방각하 C:\\a\n"},
        {"인천\n", "인천\n"},
        {"\xEF\xBB\xBF"
         "é",
         "é"},
        {"\xC3\xA9", "챕"}, // Valid either way, and as UTF-8 without a syllable.
        {"① 南山", "① 南山"},
        {"a\rb\r\nc\n\rd", "a\nb\nc\n\nd"},
        {"a\xB0 1\xB0\n2\xFF\xFF"
         "3\xB0",
         "a\uFFFD 1\uFFFD\n2\uFFFD3\uFFFD"},
        {"\xEF\xBB\xBF"
         "a\xFF\nb",
         "a\uFFFD\nb"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(decodeText(bytes), text);
}

TEST(CodePage, WritesEverySyllableAndOwnsUpToWhatItLacks) {
    QString syllables;
    // These are all 11172 modern syllables, far more than the 2350 of the older KS X 1001 set.
    for (char16_t c = u'가'; c <= u'힣'; ++c)
        syllables += c;
    const std::string text = syllables.toStdString() + " ω \\";
    EXPECT_EQ(encodeText(text + "\n").bytes, cp949(text + "\r\n"));

    // Each of these becomes one fullwidth question mark, the emoji too, although it takes two
    // UTF-16 units. A no-break space counts as lost and does not quietly turn into a plain blank.
    for (const std::string lacking : {"é", "😀", "\u200B", "\u00A0", "\uFFFD", "\u0080"}) {
        const EncodedText encoded = encodeText("a" + lacking + "b");
        EXPECT_EQ(encoded.firstLost, lacking);
        EXPECT_EQ(encoded.bytes, cp949("a？b"));
    }
}

TEST(TextFile, AFailedWriteIsToldAndLeavesTheOldFileWhole) {
    const Scratch scratch;
    const std::string path = scratch.put("a.dat", "old");
    EXPECT_THAT([&] { writeTextFile(path, "가\n\ncafé\né"); },
                ThrowsMessage<FileError>(testing::AllOf(HasSubstr(path), HasSubstr("\n3번째 줄"))));
    for (const std::size_t size : {100u, 100000u}) { // Within Qt's buffer, and beyond it.
        // The limit lasts for one turn of the loop, so the replaceFiles call below fails for its
        // missing folder alone.
        const FullDisk fullDisk(10);
        EXPECT_THROW(writeTextFile(path, std::string(size, 'x')), FileError);
        EXPECT_THROW(appendTextFile(path, std::string(size, 'x')), FileError);
    }
    // The first file could be written by itself, but the second cannot, so neither may be
    // replaced.
    EXPECT_THROW(replaceFiles({{path, "new"}, {scratch.path("no/folder"), "new"}}), FileError);
    EXPECT_EQ(scratch.bytes("a.dat"), "old");
    // One entry means that no temporary file is left behind by the failed saves.
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.folder()), {}), 1);
}

TEST(TextFile, ASaveReachesTheFileThatWasRead) {
    const Scratch scratch;
    scratch.put("site.dat", "unrelated");
    fs::create_directories(scratch.path("disk/jobs/2024"));
    fs::create_directory_symlink("disk/jobs/2024", scratch.path("job"));
    // The ".." counts from the real folder disk/jobs/2024 and leads to disk/jobs/site.dat.
    // Resolved by text from job, it would hit the unrelated site.dat instead.
    fs::create_symlink("../site.dat", scratch.path("job/site.dat"));
    // On the first turn the link points at nothing yet, so the save has to create its target; on
    // the second it replaces it.
    for (const char* text : {"created", "replaced"}) {
        writeTextFile(scratch.path("job/site.dat"), text);
        EXPECT_EQ(scratch.bytes("disk/jobs/site.dat"), text);
    }
    EXPECT_EQ(scratch.bytes("site.dat"), "unrelated");
    EXPECT_TRUE(fs::is_symlink(scratch.path("job/site.dat")));
}

TEST(TextFile, ASaveKeepsTheGroupAndWhereItMayTheOwner) {
    if (!AsUser::isPossible())
        GTEST_SKIP() << "needs root";
    constexpr unsigned kOwner = 60001, kColleague = 60002;
    const Scratch scratch;
    const std::string path = scratch.put("a.dat", "old");
    ASSERT_TRUE(chown(path.c_str(), kOwner, AsUser::kSurveyors) == 0 &&
                chmod(path.c_str(), 0660) == 0);
    const auto afterSave = [&path] {
        writeTextFile(path, "new");
        struct stat status {};
        stat(path.c_str(), &status);
        return std::tuple(status.st_uid, status.st_gid, status.st_mode & 0777);
    };
    EXPECT_EQ(afterSave(), std::tuple(kOwner, AsUser::kSurveyors, 0660u));
    // Must come after the save as root, since it changes the user for the rest of the test. An
    // ordinary user cannot give files away, so the owner becomes the colleague while group and
    // mode stay.
    const AsUser colleague(kColleague, scratch);
    EXPECT_EQ(afterSave(), std::tuple(kColleague, AsUser::kSurveyors, 0660u));
}

TEST(TextFile, APipeIsNeitherReadNorReplaced) {
    const Scratch scratch;
    const std::string pipe = scratch.path("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // Opening a pipe that has no writer would block, so it has to be recognised before it is
    // opened for reading.
    EXPECT_THROW(readTextFile(pipe), FileError);
    EXPECT_THROW(writeTextFile(pipe, "x"), FileError);
    EXPECT_TRUE(fs::is_fifo(pipe));
}

TEST(TextFile, AppendingNeverMixesEncodingsOrJoinsLines) {
    const Scratch scratch;
    // The old text is UTF-8 and lacks a final line break. Adding CP949 bytes directly would mix
    // two encodings in one line.
    appendTextFile(scratch.put("log", "위도"), "경도\n");
    EXPECT_THAT(scratch.lines("log"), ElementsAre("위도", "경도"));
}

TEST(Files, ACopyOntoItselfIsHarmlessAndAFailureIsTold) {
    RecordingHost host;
    const Scratch scratch;
    const std::string path = scratch.put("a", "\xFF\n");
    EXPECT_TRUE(CopyFile(path, path));
    // The failed copy must leave its target alone, which the last copy proves by reading the same
    // file again.
    EXPECT_FALSE(CopyFile(scratch.path("missing"), path));
    EXPECT_THAT(host.takeMessages(), ElementsAre("파일 복사에 실패했습니다"));
    EXPECT_TRUE(CopyFile(path, scratch.path("b")));
    EXPECT_EQ(scratch.bytes("b"), "\xFF\n");
}

TEST(Files, AreKnownAsTheFileSystemKnowsThem) {
    const Scratch scratch;
    const std::string path = scratch.put("a.dat", "");
    fs::create_symlink(path, scratch.path("link"));
    EXPECT_EQ(FileStatus(path), FileState::Exists);
    // A path below a regular file is Missing, not an error.
    EXPECT_EQ(FileStatus(path + "/below"), FileState::Missing);
    EXPECT_EQ(FileStatus(scratch.folder()), FileState::Other);
    EXPECT_TRUE(isSameFile(path, scratch.path("link")));
    // Neither path exists, so they can be compared only by where they lead.
    EXPECT_TRUE(isSameFile(scratch.path("./new"), scratch.path("new")));
    EXPECT_FALSE(isSameFile(path, scratch.path("A.dat")));
}

TEST(Programs, StartThroughNoShell) {
    const Scratch scratch;
    // A shell would expand $HOME even inside double quotes; here the quotes just hold the argument
    // together, and the file gets the literal name.
    EXPECT_FALSE(startProgram("touch \"" + scratch.path("$HOME;x") + "\""));
    // The start does not wait for the program to finish, so the file may appear a little later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return scratch.has("$HOME;x"); }));
    EXPECT_EQ(startProgram("no-such-program"), std::errc::no_such_file_or_directory);
}

} // namespace
} // namespace pelmik
