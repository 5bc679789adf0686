/*
 * Starts Settings on a folder of its own and checks pelmik.cfg, the sample data file, the recent
 * files and the messages to the user. Constructing Settings reads the file, or writes a fresh one
 * if it is absent or damaged, and WriteCfg stores Cfg and FileList. A round trip therefore changes
 * one object, writes it and constructs a second on the same folder. Messages land in the
 * RecordingHost and have to be taken by the test that causes them.
 */
#include "app/settings/Settings.h"

#include <cfloat>
#include <filesystem>
#include <optional>

#include "tests/support/RecordingHost.h"
#include "tests/support/Scratch.h"

namespace pelmik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class SettingsFile : public testing::Test {
protected:
    /// A good file up to its flags, followed by `paths`.
    void storePaths(const std::vector<std::string>& paths) {
        Settings{folder};
        const std::string good = scratch.bytes("pelmik.cfg");
        // The first slash opens the path of the one data file listed, as no default setting before
        // it contains one. The cut thus keeps the lines up to the flags.
        std::string bytes = good.substr(0, good.find('/'));
        for (const std::string& path : paths)
            bytes += cp949(path) + "\r\n";
        scratch.put("pelmik.cfg", bytes);
    }

    // Members are built in this order. The folder and defaultFile need scratch, so it has to come
    // before them.
    RecordingHost host;
    Scratch scratch;
    AppFolder folder{scratch.folder()};
    std::string defaultFile = scratch.path("data/test.dat");
};

TEST_F(SettingsFile, TheFirstStartWritesItAndTheSample) {
    const Settings settings(folder);
    EXPECT_THAT(scratch.lines("pelmik.cfg"),
                ElementsAre("Notepad.exe", " 115.8        -474.99       -674.11 ",
                            " 1.16         -2.31         -1.63 ", "-6.43 ", " 0 ",
                            " 0             0             0 ", " 6377397.155   299.1528128 ", " 2 ",
                            " 38            127 ", " 500000        200000 ", " 1 ",
                            " 6377397.155   299.1528128 ", " 2 ", " 0             129 ",
                            " 0             500000 ", " .9996 ", " 1      0 ", defaultFile));
    const std::vector<std::string> sample = scratch.lines("data/test.dat");
    ASSERT_EQ(sample.size(), 214u);
    EXPECT_THAT(sample[26], HasSubstr("2002")) << "the explanation must name the real default";
    EXPECT_THAT(sample[101], HasSubstr("UTM PARA"));
    EXPECT_EQ(std::filesystem::current_path(), scratch.path("data"));
    // The first start and WriteCfg space the flags differently, by one blank, and both forms are
    // held here.
    settings.WriteCfg();
    EXPECT_EQ(scratch.lines("pelmik.cfg")[16], " 1     0 ");
}

TEST_F(SettingsFile, ADamagedOneNeverCostsTheUsersDataFile) {
    scratch.put("data/test.dat", "mine");
    // The file is empty, ends early, has a letter for a number, or has a number beyond the range
    // of double. Each time dX is the default 115.8, even where a 1 could be read, and the file is
    // written anew with its 18 lines.
    for (const char* damaged : {"", "ed\n1 2 3\n", "ed\n1 2 x\n", "ed\n1 2 1e999\n"}) {
        scratch.put("pelmik.cfg", damaged);
        EXPECT_EQ(Settings(folder).Cfg.dX, 115.8);
        EXPECT_EQ(scratch.lines("pelmik.cfg").size(), 18u);
        EXPECT_EQ(scratch.bytes("data/test.dat"), "mine");
    }
}

TEST_F(SettingsFile, ADamagedOneKeepsWhatWasReadOfTheFirstCorrection) {
    // Reading fails at the x. The 8 9 10 before it stay, but the 7 read for dS gives way to the
    // default -6.43.
    scratch.put("pelmik.cfg", "ed\n1 2 3\n4 5 6\n7\n1\n8 9 10\nx");
    const CfgRec Cfg = Settings(folder).Cfg;
    EXPECT_EQ(std::tuple(Cfg.dS, Cfg.dPhi, Cfg.dLam, Cfg.dH), std::tuple(-6.43, 8, 9, 10));
    EXPECT_EQ(scratch.lines("pelmik.cfg")[5], " 8             9             10 ");
}

// The values run from 1 to 29 in the order of the file, so two swapped fields show as two wrong
// numbers.
TEST_F(SettingsFile, HasEachFieldInItsPlace) {
    // With the test below, this holds the writer too.
    scratch.put("pelmik.cfg",
                "ed\n1 2 3\n4 5 6\n7\n8\n9 10 11\n12 13\n14\n15 16\n17 18\n19\n"
                "20 21\n22\n23 24\n25 26\n27\n28 29\n");
    // clang-format off
    const CfgRec expected{
        .Editor = "ed", .Ver = std::string(kVersion),
        .dX = 1, .dY = 2, .dZ = 3, .Om = 4, .Ph = 5, .Ka = 6, .dS = 7, .Method = 8,
        .dPhi = 9, .dLam = 10, .dH = 11,
        .A = 12, .InvF = 13, .Zone = 14, .Phi0 = 15, .Lam0 = 16, .X0 = 17, .Y0 = 18, .S0 = 19,
        .UA = 20, .UInvF = 21, .UZone = 22, .UPhi0 = 23, .ULam0 = 24, .UX0 = 25, .UY0 = 26, .US0 = 27,
        .AddFlag = 28, .CorrFlag = 29};
    // clang-format on
    EXPECT_EQ(Settings(folder).Cfg, expected);
}

TEST_F(SettingsFile, GivesBackWhatWasWritten) {
    Settings settings(folder);
    settings.Cfg = {"/opt/편집기, 2/ed ",
                    settings.Cfg.Ver,
                    -0.5,
                    1e-7,
                    1.23456789012345e200,
                    4,
                    5,
                    6,
                    7,
                    1,
                    8,
                    9,
                    10,
                    11,
                    12,
                    6,
                    13,
                    14,
                    15,
                    16,
                    17,
                    18,
                    19,
                    3,
                    20,
                    21,
                    22,
                    23,
                    24,
                    2,
                    1};
    // Six paths are added, but the second A.dat only moves the first to the front, so five remain.
    // a.dat differs in case and counts as another file.
    for (const char* name : {"A.dat", "a.dat", "가, 나.dat", "4.dat", "5.dat", "A.dat"})
        settings.FileList.AddRecentFile(scratch.path(name));
    EXPECT_EQ(settings.FileList.paths().size(), 5u);
    settings.WriteCfg();

    const Settings restarted(folder);
    EXPECT_EQ(restarted.Cfg, settings.Cfg);
    EXPECT_THAT(restarted.FileList.paths(),
                ElementsAre(scratch.path("A.dat"), scratch.path("5.dat"), scratch.path("4.dat"),
                            scratch.path("가, 나.dat"), scratch.path("a.dat")));
}

TEST_F(SettingsFile, MissingFilesDropOutAndASixthPathIsIgnored) {
    const std::string a = scratch.put("a.dat", ""), b = scratch.put("b.dat", "");
    const std::string gone = scratch.path("gone.dat");
    const std::pair<std::vector<std::string>, std::vector<std::string>> cases[] = {
        {{"  " + a, gone, b}, {a, b}},
        {{gone, b}, {defaultFile, b}},
        {{}, {defaultFile}},
        {{a, a, a, a, a, b}, {a}},
    };
    // Leading blanks are dropped. The default file replaces a missing first path, while a missing
    // later one just drops out. Five entries of the same path become one, and b in sixth place is
    // not taken.
    for (const auto& [stored, restored] : cases) {
        storePaths(stored);
        EXPECT_EQ(Settings(folder).FileList.paths(), restored);
    }
}

TEST_F(SettingsFile, WhatItCannotHoldCostsNoOtherSetting) {
    Settings settings(folder);
    // Code page 949 has no é and no emoji, and a line break inside a path would split its line.
    // The editor is stored as empty text and both paths are left out, so the other lines keep
    // their places.
    settings.Cfg.Editor = "/opt/café";
    settings.Cfg.dX = 7;
    // Rounded up to 15 digits, DBL_MAX would overflow on reading like the 1e999 above, and the
    // file would count as damaged. dX still being 7 rules that out.
    settings.Cfg.dY = DBL_MAX;
    settings.FileList.AddRecentFile(scratch.path("😀.dat"));
    settings.FileList.AddRecentFile(scratch.path("two\nlines.dat"));
    settings.WriteCfg();

    const Settings restarted(folder);
    EXPECT_EQ(restarted.Cfg.Editor, "");
    EXPECT_EQ(restarted.Cfg.dX, 7);
    EXPECT_THAT(restarted.FileList.paths(), ElementsAre(defaultFile));
}

TEST_F(SettingsFile, AFailedWriteIsToldAndLeavesItWhole) {
    const Settings settings(folder);
    const std::string before = scratch.bytes("pelmik.cfg");
    {
        const FullDisk fullDisk(20);
        settings.WriteCfg();
    }
    EXPECT_THAT(host.takeMessages(), ElementsAre("CFG파일 에러"));
    EXPECT_EQ(scratch.bytes("pelmik.cfg"), before);
}

TEST_F(SettingsFile, AFirstStartThatCannotWriteSaysSoOnceAndRuns) {
    // The path names a file, so nothing can be created below it, neither the sample nor
    // pelmik.cfg. Still only one message comes, and the defaults are in force.
    const Settings settings(AppFolder{scratch.put("no folder", "")});
    EXPECT_THAT(host.takeMessages(), ElementsAre(HasSubstr("data/test.dat")));
    EXPECT_EQ(settings.Cfg.US0, 0.9996);

    scratch.block("pelmik.cfg");
    Settings{folder};
    EXPECT_THAT(host.takeMessages(), ElementsAre(HasSubstr("pelmik.cfg")));
}

TEST_F(SettingsFile, AFirstStartInAnUnwritableFolderGivesTheTrueReason) {
    const std::string locked = scratch.block("locked");
    // These permissions allow reading and entering the folder, but no new files in it.
    std::filesystem::permissions(locked, std::filesystem::perms{0555});
    std::optional<AsUser> anybody; // Root may write anywhere.
    if (AsUser::isPossible())
        anybody.emplace(60002, scratch);
    const Settings settings(AppFolder{locked});
    EXPECT_THAT(host.takeMessages(), ElementsAre(HasSubstr("Permission denied")));
}

TEST_F(SettingsFile, ARecentFileInAMissingFolderIsToldOfAndStillListed) {
    Settings settings(folder);
    settings.FileList.AddRecentFile(scratch.path("gone/a.dat"));
    // Error 2 is the system's code for a missing file or folder. It is told twice, and the path
    // still becomes the current one.
    EXPECT_THAT(host.takeMessages(), ElementsAre(StartsWith("Error 2  "), StartsWith("Error 2  ")));
    EXPECT_EQ(settings.FileList.current(), scratch.path("gone/a.dat"));
}

} // namespace
} // namespace pelmik
