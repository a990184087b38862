#include "core/catalogue_fatal.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "shell/program_end.h"
#include "shell/state.h"
#include "support/test_platform.h"

using namespace numaris;
using core::state;

namespace {

class FatalMessages : public ::testing::Test {
  protected:
    FatalMessages() {
        shell::setProgramEndHook([] {});
    }
    ~FatalMessages() override { shell::setProgramEndHook({}); }
};

}  // namespace

TEST_F(FatalMessages, BadParameterFileLines) {
    test::TestPlatform tp;
    core::SetBadParameterFileMessage();
    EXPECT_EQ(state().MessageLines.at(1), QStringLiteral("Unzulässige Systemparameter -Datei gefunden!"));
    EXPECT_EQ(state().MessageLines.at(2), QString());
    EXPECT_EQ(state().MessageLines.at(3), QStringLiteral("'Numaris' kann nicht starten."));
}

TEST_F(FatalMessages, ReadOnlyFilesShowsFourteenLinesAndEnds) {
    struct Case {
        QString programName;
        QString last;
    };
    const Case cases[] = {
        {"Numaris", "Wir beenden jetzt 'Numaris', damit Sie die Fehlerursache beheben können."},
        {"", "Wir beenden jetzt das Programm, damit Sie die Fehlerursache beheben können."},
    };
    for (const Case& c : cases) {
        test::TestPlatform local;
        state().ProgramName = c.programName;
        local.interaction().expectMessage(QStringLiteral("FEHLER"), QStringLiteral("schreibgeschützte"), 0);
        core::WarnReadOnlyFiles();
        ASSERT_EQ(local.interaction().asked().size(), 1u);
        const QStringList lines = local.interaction().asked().back().lines;
        ASSERT_EQ(lines.size(), 14);
        EXPECT_EQ(lines[8], QStringLiteral("Der DOS-Befehl dazu lautet: 'ATTRIB C:\\ZENTAVOX\\*.* -R'"));
        EXPECT_EQ(lines[9],
                  QStringLiteral(
                      "(wenn 'C:\\ZENTAVOX' Ihr Lottoverzeichnis ist, sonst Ihr Verzeichnis einsetzen)."));
        EXPECT_EQ(lines[13], c.last);
        EXPECT_EQ(state().ContinueFlag, 0);
        EXPECT_TRUE(state().ProgramEnding);
    }
}

TEST_F(FatalMessages, ProgramErrorKeepsTheCallersFirstLineAndEnds) {
    struct Case {
        QString first;
        QString shown;
    };
    const Case cases[] = {{"", "Fehler aufgetreten."}, {"Datei kaputt.", "Datei kaputt."}};
    for (const Case& c : cases) {
        test::TestPlatform local;
        state().InternalVersion = QStringLiteral("3.1.0");
        shell::state().CommandId = 4009;
        state().MessageLines[1] = c.first;
        local.interaction().expectMessage(QStringLiteral("FEHLER"), c.shown, 0);
        core::ReportProgramError();
        ASSERT_EQ(local.interaction().asked().size(), 1u);
        const QStringList lines = local.interaction().asked().back().lines;
        EXPECT_EQ(lines.value(0), c.shown);
        EXPECT_TRUE(lines.contains(QStringLiteral("Aktive Funktion = 4009")));
        EXPECT_TRUE(lines.contains(QStringLiteral("(Interne Programm-Version: 3.1.0)")));
        EXPECT_EQ(lines.last(), QStringLiteral("'Numaris 3.1b' wird beendet."));
        EXPECT_TRUE(state().ProgramEnding);
    }
}
