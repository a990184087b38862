/*
 * Builds the control models of the main window and of an output window at fixed places in twips,
 * and writes the ticket header into the form that the shared state holds as OutputForm. Each
 * builder returns a new model with no Qt view and no callbacks, so notify does nothing on it until
 * `changed` is set. ShowScheinHeader touches only captions in the model and then notifies, which
 * is how an installed view learns of the new text.
 */
#include "core/output_form.h"

#include "core/state.h"
#include "platform/recording_surface.h"

namespace numaris::shell {

namespace {

// A default Control counts as not present, so whatever a builder does not create through this
// helper stays absent and steps that test `present` skip it. Visibility defaults to true here, the
// opposite of the struct's own default.
Control control(const QString& name, int32_t left, int32_t top, int32_t width, int32_t height,
                bool visible = true) {
    Control c;
    c.present = true;
    c.name = name;
    c.left = left;
    c.top = top;
    c.width = width;
    c.height = height;
    c.visible = visible;
    return c;
}

std::shared_ptr<platform::Surface> recordingBox(int32_t width, int32_t height) {
    auto box = std::make_shared<platform::RecordingSurface>(width, height);
    box->setFontName(QStringLiteral("Courier New"));
    box->setFontSize(9);
    box->setFontBold(true);
    return box;
}

}  // namespace

// OutputBox stays empty and the head line and pop-up get no surface, so box() and boxAt() give
// nullptr for every index on this form.
std::shared_ptr<FormControls> makeMainFormControls() {
    auto f = std::make_shared<FormControls>();
    f->kind = FormControls::Kind::Main;
    f->name = QStringLiteral("Zentavo");
    // The client area below the menu bar.
    f->width = 9510;
    f->height = 6210;
    f->visible = true;
    f->MenuBox = control(QStringLiteral("MenuBox"), 0, 0, 9510, 555);
    f->HeadLine = PictureBox{nullptr, 0, 555, 9600, 420};
    f->HeadLine.backColor = 0x0000FF;
    f->HeadLine.foreColor = 0x00FFFF;
    f->ScheinText = control(QStringLiteral("ScheinText"), 135, 585, 690, 285);
    f->ScheinText.caption = QStringLiteral("Schein:");
    f->ScheinNummer = control(QStringLiteral("ScheinNummer"), 795, 585, 1410, 285);
    f->ScheinName = control(QStringLiteral("ScheinName"), 2295, 585, 7035, 285);
    f->Adresse = control(QStringLiteral("Adresse"), 1035, 2385, 4500, 1500);
    f->ExitCommand = control(QStringLiteral("ExitCommand"), 8835, 45, 450, 450);
    f->ExitCommand.commandButton = true;
    f->XPlain = PictureBox{nullptr, 855, 1215, 5010, 870};
    f->XPlain.visible = false;
    f->XPlain.backColor = 0xE0FFFF;
    f->StatusBar = control(QStringLiteral("StatusBar"), 0, 6210 - 600, 9510, 600);
    // The three widths add up to the form's 9510. The first comes to 6840, which is also the left
    // edge of Panel2 below, so that panel covers status panel 2 exactly; change them together.
    f->StatusPanelWidths = {9510 - 2040 - 630, 2040, 630};
    f->StatusText = control(QStringLiteral("StatusText"), 50, 6210 - 600 + 50, 6740, 375);
    f->Panel2 = control(QStringLiteral("Panel"), 6840, 6210 - 600, 2040, 600);
    return f;
}

std::shared_ptr<FormControls> makeOutputWindowControls() {
    auto f = std::make_shared<FormControls>();
    f->kind = FormControls::Kind::Output;
    f->name = QStringLiteral("MainWindow");
    f->caption = QStringLiteral(" ");
    f->width = 9540;
    f->height = 5730;
    f->HeadLine = PictureBox{nullptr, 0, 0, 9540, 510};
    f->HeadLine.visible = false;
    f->HeadLine.autoRedraw = true;
    f->HeadLine.backColor = 0x0000FF;
    f->HeadLine.foreColor = 0x80FFFF;
    f->ScheinText = control(QStringLiteral("ScheinText"), 135, 45, 690, 285, false);
    f->ScheinText.caption = QStringLiteral("Schein:");
    f->ScheinNummer = control(QStringLiteral("ScheinNummer"), 810, 45, 1410, 285, false);
    f->ScheinName = control(QStringLiteral("ScheinName"), 2295, 45, 7125, 285, false);
    // The box starts under the 510 high head line and ends at 510 + 4620 = 5130, where the arrow
    // and status rows begin; their 600 fills the height of 5730.
    PictureBox box0{recordingBox(9540, 4620), 0, 510, 9540, 4620};
    box0.visible = false;
    box0.backColor = 0x00FFFF;
    // push_back copies the struct, so visibility and colour have to be set before it; the copy
    // shares the same surface.
    f->OutputBox.push_back(box0);
    f->ScrollBar32 = control(QStringLiteral("ScrollBar32"), 8865, 1350, 375, 1185, false);
    f->ArrowBox = control(QStringLiteral("ArrowBox"), 0, 5130, 5820, 600, false);
    const int32_t small[] = {135, 720, 1305, 1890, 2475};
    // Arrows 0 to 4 are 495 wide squares in steps of 585; 5 and 6 are wide buttons that start
    // hidden.
    for (int i = 0; i < 7; ++i) {
        Control& a = f->Arrow[static_cast<size_t>(i)];
        a = i < 5 ? control(QStringLiteral("Arrow"), small[i], 60, 495, 495)
                  : control(QStringLiteral("Arrow"), i == 5 ? 3060 : 4410, 60, 1230, 495, false);
        // The index is set after the assignment above, which replaces the whole Control and resets
        // it to -1.
        a.index = static_cast<int16_t>(i);
        a.tag = QStringLiteral("Arrow");
        a.commandButton = true;
    }
    f->StatusBox = control(QStringLiteral("StatusBox"), 0, 5130, 9540, 600);
    f->StatusBar = control(QStringLiteral("StatusBar"), 0, 5130, 9540, 600);
    f->StatusPanelWidths = {9540 - 2040 - 1147, 2040, 1147};
    f->StatusText = control(QStringLiteral("StatusText"), 50, 5180, 5955, 375);
    f->Panel2 = control(QStringLiteral("Panel"), 6660, 5130, 2040, 600);
    f->XPlain = PictureBox{recordingBox(5460, 1365), 0, 0, 5460, 1365};
    f->XPlain.visible = false;
    f->XPlain.backColor = 0xC0FFFF;
    return f;
}

void ShowScheinHeader() {
    core::State& s = core::state();
    if (!s.ForceTicketHead && !s.TicketHeadVisible) return;
    QString name = s.TicketAddressLine;
    // A single "&" in a Qt caption marks a shortcut letter and is not shown, so "A & B" becomes "A
    // && B". The change is made on a copy, leaving the state's text as it was.
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    FormControls* f = s.OutputForm.get();
    if (!f || !f->ScheinNummer.present) return;
    f->ScheinNummer.caption = s.TicketNumberText;
    if (!f->ScheinName.present) return;
    f->ScheinName.caption.clear();
    f->ScheinName.caption = name;
    f->notify();
}

}  // namespace numaris::shell
