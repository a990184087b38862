// The colour dialog: elements, the colour prompt with its custom colours, the defaults, OK and Esc,
// and the painting of windows in the colour globals.
#include "core/color_settings.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <cstring>

#include "core/colors.h"
#include "core/output_form.h"
#include "core/state.h"
#include "core/winpar.h"
#include "runtime/data_paths.h"
#include "shell/state.h"
#include "support/game_setup.h"
#include "support/test_platform.h"
#include "support/winpar_fixture.h"

namespace numaris::test {
namespace {

using core::ColorSettingsController;
using platform::PromptKind;

// Colours with red in the lowest byte.
QColor qc(int32_t c) {
    // For 0x123456 this gives red 0x56, green 0x34 and blue 0x12. The top byte is ignored.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Starts each test with a stored set of ten different colours, so that a mix-up between two fields
// shows as a wrong value.
struct ColourDialog : ::testing::Test {
    ColourDialog() {
        core::WinParRecord r = repairedWinParRecord();
        r.ColorsMarker = core::kMarkerValid;
        // Colours of a user who changed some of them.
        r.ColorSurfaceFore = 0x000080;
        r.ColorSurfaceBack = 0xE0E0E0;
        r.ColorEmphasisFore = 0x00FF00;
        r.ColorFocusFore = 0x0000FF;
        r.ColorFocusBack = 0x00FFFF;
        r.ColorDrawNumber = 0x800000;
        r.ColorTipNumber = 0x008080;
        r.ColorZusatzzahl = 0x808000;
        r.ColorWinNumber = 0x800080;
        r.ColorInputText = 0x404040;
        EXPECT_TRUE(writeWinPar(r));
        // The record goes into the file and into the state. LoadColors then fills the colour
        // globals, so file, record and globals agree before the dialog opens.
        core::state().WinParRecord = r;
        core::LoadColors();
    }
    // The colour prompt answers with `colour` and leaves custom colour 0 as `custom0`.
    void answerColour(const QColor& colour, const QColor& custom0 = QColor()) {
        // The colours are captured by copy because the prompt runs after this function has
        // returned. The context points to the dialog's own custom colours, so writing to it acts
        // like a user defining one. An invalid custom0 leaves them alone.
        tp.interaction().expect(PromptKind::Color, [=](const platform::Prompt& p) {
            if (custom0.isValid()) (*std::any_cast<platform::CustomColors*>(p.context))[0] = custom0;
            return platform::Reply{0, colour, true};
        });
    }
    // Cuts out the stored colours as raw bytes: a 2-byte marker and ten colours of 4 bytes make 2
    // + 10 * 4 = 42.
    static QByteArray block(const core::WinParRecord& r) {
        return QByteArray(reinterpret_cast<const char*>(&r) + offsetof(core::WinParRecord, ColorsMarker), 42);
    }
    // Declared before the controller, so the platform exists when the controller is built and
    // outlives it.
    TestPlatform tp;
    ColorSettingsController c;
};

TEST_F(ColourDialog, StandardThenOkWritesTheDefaults) {
    c.load();
    EXPECT_EQ(c.controls().caption(""), " Farbeinstellung Programm ");
    EXPECT_EQ(c.controls().caption("StandardButton"), "&Standard");
    EXPECT_EQ(c.controls().items("lstColorElement").size(), 8);
    c.standard();
    c.ok();
    core::WinParRecord expected = readWinPar();
    core::SetDefaultColors(expected);
    expected.ColorsMarker = 12345;
    // The length is given explicitly because the bytes contain zeros, at which a plain C string
    // would end. The marker is stored low byte first: 12345 is 0x3039, hence 39 30.
    const QByteArray wanted(
        "\x39\x30"           // 12345
        "\x00\x00\x00\x00"   // black
        "\xff\xff\xff\x00"   // white
        "\xff\x00\x00\x00"   // red
        "\xff\xff\x00\x00"   // yellow
        "\xff\x00\x00\x00"   // red
        "\x00\x00\xff\x00"   // blue
        "\x80\x00\x00\x00"   // dark red
        "\x00\xff\x00\x00"   // green
        "\xff\x00\x00\x00"   // red
        "\x00\x00\x00\x00",  // black
        42);
    EXPECT_EQ(block(readWinPar()), wanted);
    // OK also takes the new colours into the globals, not only into the file.
    EXPECT_EQ(core::state().SurfaceBackColor, 0xFFFFFF);
    EXPECT_EQ(core::state().ContinueFlag, -1);
}

// Without a Zusatzzahl the list is one entry shorter, so from there on a list position is no
// longer the element number.
TEST_F(ColourDialog, PolenListsSevenEntriesAndKeepsTheZusatzzahlColour) {
    enterCountry(18);
    ASSERT_FALSE(core::state().HasZusatzzahl);
    c.load();
    const QStringList items = c.controls().items("lstColorElement");
    ASSERT_EQ(items.size(), 7);
    EXPECT_FALSE(items.contains("Zusatzzahl"));
    c.selectEntry(static_cast<int>(items.indexOf("Gewinnzahl")));
    // Gewinnzahl stands at position 5 of the seven entries but keeps element number 6. Using the
    // position as the element would change the Zusatzzahl's colour.
    EXPECT_EQ(c.SelectedElement, 6);
    // This element has only a text colour, so the background choice is hidden.
    EXPECT_FALSE(c.controls().get("fraBC", core::ControlProp::Visible).toBool());
    answerColour(qc(0x0000C0));
    EXPECT_TRUE(c.PickColor(ColorSettingsController::Text));
    c.standard();  // the Zusatzzahl's default is not taken either
    // standard() has just reset the colour picked above, so it is picked again, this time through
    // the fixed position 5.
    c.selectEntry(5);
    answerColour(qc(0x0000C0));
    c.PickColor(ColorSettingsController::Text);
    c.ok();
    EXPECT_EQ(readWinPar().ColorWinNumber, 0x0000C0);
    EXPECT_EQ(readWinPar().ColorZusatzzahl, 0x808000);
}

// Custom colours are stored as soon as the prompt is accepted, while element colours wait for OK.
// Esc can therefore undo only the latter.
TEST_F(ColourDialog, ACustomColourSurvivesEscButNoElementColour) {
    c.load();
    c.paint();
    c.selectEntry(0);
    EXPECT_TRUE(c.controls().get("fraBC", core::ControlProp::Visible).toBool());
    // Without stored custom colours the dialog starts with the palette.
    QColor seen;
    tp.interaction().expect(PromptKind::Color, [&](const platform::Prompt& p) {
        seen = (*std::any_cast<platform::CustomColors*>(p.context))[12];
        (*std::any_cast<platform::CustomColors*>(p.context))[0] = QColor(1, 2, 3);
        // The prompt opens with the element's current background.
        EXPECT_EQ(p.value.value<QColor>(), qc(0xE0E0E0));
        return platform::Reply{0, qc(0x123456), true};
    });
    c.PickColor(ColorSettingsController::Background);
    EXPECT_EQ(seen, qc(0x0000FF));
    EXPECT_EQ(c.sampleBack, 0x123456);
    c.esc();
    EXPECT_EQ(core::state().ContinueFlag, 0);
    const core::WinParRecord r = readWinPar();
    EXPECT_EQ(r.CustomColorsMarker, 12345);
    // Each custom colour takes four bytes, red first, then green, blue and a zero. Colour 0 fills
    // bytes 0 to 3.
    EXPECT_EQ(r.CustomColors[0], 1);
    EXPECT_EQ(r.CustomColors[1], 2);
    EXPECT_EQ(r.CustomColors[2], 3);
    EXPECT_EQ(r.CustomColors[3], 0);
    // Colour 12 starts at byte 12 * 4 = 48, and its first byte is the red part.
    EXPECT_EQ(r.CustomColors[48], 0xFF);  // palette colour 12, red
    EXPECT_EQ(r.ColorSurfaceBack, 0xE0E0E0);
    // The next prompt starts from the stored custom colours.
    c.load();
    tp.interaction().expect(PromptKind::Color, [&](const platform::Prompt& p) {
        seen = (*std::any_cast<platform::CustomColors*>(p.context))[0];
        return platform::Reply{1, {}, false};
    });
    c.PickColor(ColorSettingsController::Text);
    EXPECT_EQ(seen, QColor(1, 2, 3));
    // The first index is the element, the second 0 for text or 1 for background.
    EXPECT_EQ(c.ElementColors[0][0], 0x000080);  // cancelled: unchanged
}

// Grey is refused only as a text colour. The return value of PickColor tells whether the dialog
// goes on.
TEST_F(ColourDialog, GreyIsNoTextColour) {
    c.load();
    c.selectEntry(3);
    {
        SCOPED_TRACE("Ok on the notice: refused, the dialog stays");
        answerColour(qc(0xC0C0C0));
        tp.interaction().expectMessage("HINWEIS", "Die Farbe 'Grau' können Sie nicht als Vordergrund wählen!",
                                       0);
        // True although the colour was refused, because Ok on the notice only returns to the
        // dialog.
        EXPECT_TRUE(c.PickColor(ColorSettingsController::Text));
        EXPECT_FALSE(c.closed);
        EXPECT_EQ(c.ElementColors[3][0], 0x800000);
        // A refused colour also stops the custom colours from being stored, so their marker stays
        // unset.
        EXPECT_NE(readWinPar().CustomColorsMarker, 12345);
    }
    {
        SCOPED_TRACE("grey as a background is fine");
        c.selectEntry(0);
        answerColour(qc(0xC0C0C0));
        c.PickColor(ColorSettingsController::Background);
        EXPECT_EQ(c.ElementColors[0][1], 0xC0C0C0);
    }
    {
        SCOPED_TRACE("Abbrechen on the notice closes the dialog");
        answerColour(qc(0xC0C0C0));
        tp.interaction().expectMessage("HINWEIS", "Grau", 1);
        // False reports that the dialog has been closed. It ends like Esc, with accepted false and
        // ContinueFlag 0.
        EXPECT_FALSE(c.PickColor(ColorSettingsController::Text));
        EXPECT_TRUE(c.closed);
        EXPECT_FALSE(c.accepted);
        EXPECT_EQ(core::state().ContinueFlag, 0);
    }
}

// Covers colours that do not come in the current form: the older code pair, and values with bits
// outside the 24 colour bits.
TEST_F(ColourDialog, OldCodesAndDamagedColours) {
    core::WinParRecord& r = core::state().WinParRecord;
    r.OldColorCode1 = 0;
    r.OldColorCode2 = 0;  // missing: white
    int16_t changed = 0;
    core::ReadOldColorCodes(changed);
    core::ConvertOldColors();
    EXPECT_EQ(changed, -1);
    EXPECT_EQ(r.ColorSurfaceBack, 0xFFFFFF);
    // The same code 0 is a valid black for the text but counts as missing for the background.
    EXPECT_EQ(r.ColorSurfaceFore, 0);
    // Bits above 24 are dropped.
    r.ColorDrawNumber = static_cast<int32_t>(0x7F00FF00);
    r.ColorTipNumber = -1;
    core::LoadColors();
    // 0x7F00FF00 keeps only 0x00FF00, and -1, with all bits set, becomes 0xFFFFFF.
    EXPECT_EQ(core::state().DrawNumberColor, 0xFF00);
    EXPECT_EQ(core::state().TipNumberColor, 0xFFFFFF);
}

TEST_F(ColourDialog, FormColours) {
    core::State& s = core::state();
    auto output = shell::makeOutputWindowControls();
    ASSERT_FALSE(output->Adresse.present);
    // The window itself takes the surface colours and its head line the focus colours. The output
    // window has no address field, so the call must cope with an absent control.
    core::ApplyFormColors(*output);
    EXPECT_TRUE(s.FormColorsChanged);
    EXPECT_EQ(output->backColor, 0xE0E0E0);
    EXPECT_EQ(output->foreColor, 0x000080);
    EXPECT_EQ(output->HeadLine.backColor, 0x00FFFF);
    EXPECT_EQ(output->HeadLine.foreColor, 0x0000FF);
    // The flag reports whether this call changed something, so it is cleared again when the
    // colours already match.
    core::ApplyFormColors(*output);
    EXPECT_FALSE(s.FormColorsChanged) << "nothing differs the second time";

    auto main = shell::makeMainFormControls();
    ASSERT_TRUE(main->Adresse.present);
    core::ApplyFormColors(*main);
    EXPECT_EQ(main->Adresse.backColor, 0xE0E0E0);
    EXPECT_EQ(main->Adresse.foreColor, 0x000080);
    // The ticket number is checked only where the form has it; it takes the focus background.
    if (main->ScheinNummer.present) {
        EXPECT_EQ(main->ScheinNummer.backColor, 0x00FFFF);
    }
}

// Runs the dialog through ShowColorSettings, which passes on its own controller as the prompt
// context; the fixture's controller is not used here.
TEST_F(ColourDialog, AfterOkTheOpenWindowsShowTheNewColours) {
    auto window = shell::makeOutputWindowControls();
    core::ApplyFormColors(*window);
    // Only a window listed in OutputWindows can be repainted after OK. It already carries the old
    // colours, so a change is certain to show.
    core::state().OutputWindows.push_back(window);
    int notified = 0;
    window->changed = [&] { ++notified; };
    tp.interaction().expectDialog("frmUserControlPanel", [this](const platform::Prompt& p) {
        auto* d = std::any_cast<ColorSettingsController*>(p.context);
        d->paint();
        d->selectEntry(0);
        // Queued inside the dialog's callback, because the colour prompt comes up while the dialog
        // is still open.
        answerColour(qc(0x203040));
        d->PickColor(ColorSettingsController::Background);
        d->ok();
        return platform::Reply{0, {}, true};
    });
    core::ShowColorSettings();
    EXPECT_TRUE(tp.interaction().allConsumed()) << tp.interaction().pending().toStdString();
    EXPECT_EQ(core::state().SurfaceBackColor, 0x203040);
    EXPECT_EQ(window->backColor, 0x203040);
    // At least one notice is required; how often a repaint reports itself is left open.
    EXPECT_GE(notified, 1);
    EXPECT_EQ(readWinPar().ColorSurfaceBack, 0x203040);

    // Esc: ContinueFlag 0, nothing stored.
    tp.interaction().expectDialog("frmUserControlPanel", [](const platform::Prompt& p) {
        std::any_cast<ColorSettingsController*>(p.context)->esc();
        return platform::Reply{};
    });
    core::ShowColorSettings();
    EXPECT_EQ(core::state().ContinueFlag, 0);
}

}  // namespace
}  // namespace numaris::test
