/*
 * Runs the colour dialog on a working table, ElementColors. load() fills it from the global
 * colours, PickColor() and standard() change it, and ok() writes it to the WinPar record and
 * reloads the global colours, while esc() closes without saving it. Each use of the record lies
 * between OpenWinPar and CloseWinPar. ShowColorSettings() drives the controller through the
 * platform's dialog and, after acceptance, recolours the open output windows. Colours are integers
 * with red in the lowest byte, then green, then blue.
 */
#include "core/color_settings.h"

#include <QColor>
#include <algorithm>
#include <cstring>

#include "core/captions.h"
#include "core/colors.h"
#include "core/control_texts.h"
#include "core/messagebox.h"
#include "core/output_form.h"
#include "core/state.h"
#include "core/status_line.h"
#include "core/winpar.h"
#include "platform/platform.h"

namespace numaris::core {

namespace {

constexpr int32_t kGrey = 0xC0C0C0;
// Marks an element without a background of its own. The background column is read only for
// elements 0 and 2, so this value is not used as a colour.
constexpr int kNoColor = -1;

// These names identify the controls in load(), showElement() and hover(). ShowColorSettings()
// spells out the list's name once more, so a rename has to reach that place too.
const QString kList = QStringLiteral("lstColorElement");
const QString kListLabel = QStringLiteral("lblColorElement");
const QString kFore = QStringLiteral("fraFC");
const QString kBack = QStringLiteral("fraBC");
const QString kForeLabel = QStringLiteral("lblFC");
const QString kBackLabel = QStringLiteral("lblBC");
const QString kSample = QStringLiteral("lblSample");

// 0xFF8000 gives red 0, green 128 and blue 255, the reverse of the usual web order. Bits above the
// lowest 24 are ignored.
QColor toQColor(int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

int32_t fromQColor(const QColor& c) {
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// The defaults of the table by element (text, background).
std::array<std::array<int32_t, 2>, ColorSettingsController::kElements> defaults() {
    const ScreenColors& d = kDefaultColors;
    // The row order is the element number used throughout: load(), showElement() and ok() address
    // rows by fixed index, so a row cannot be moved here alone.
    return {{{d.surfaceFore, d.surfaceBack},
             {d.emphasisFore, kNoColor},
             {d.focusFore, d.focusBack},
             {d.drawNumber, kNoColor},
             {d.tipNumber, kNoColor},
             {d.zusatzzahl, kNoColor},
             {d.winNumber, kNoColor},
             {d.inputText, kNoColor}}};
}

QByteArray paletteBytes() {
    QByteArray b;
    for (int16_t i = 0; i < 16; ++i) {
        const int32_t c = paletteColor(i);
        b.append(char(c & 0xFF)).append(char((c >> 8) & 0xFF)).append(char((c >> 16) & 0xFF)).append('\0');
    }
    return b;
}

platform::CustomColors customFromBytes(const QByteArray& b) {
    platform::CustomColors out;
    for (int i = 0; i < 16; ++i) {
        // A byte past the end reads as 0, so a short array yields black for the rest. The unsigned
        // cast keeps values above 127 from turning negative.
        const auto at = [&](int k) { return k < b.size() ? static_cast<unsigned char>(b.at(k)) : 0; };
        out[size_t(i)] = QColor(at(4 * i), at(4 * i + 1), at(4 * i + 2));
    }
    return out;
}

QByteArray bytesFromCustom(const platform::CustomColors& colors) {
    QByteArray b;
    for (const QColor& c : colors)
        b.append(char(c.red())).append(char(c.green())).append(char(c.blue())).append('\0');
    return b;
}

}  // namespace

int ColorSettingsController::elementOfEntry(int entry) const {
    if (entry < 0) return -1;
    // Without a Zusatzzahl the list has no entry for element 5, so later entries shift: entry 5 is
    // element 6 and entry 6 is element 7. The upper limit keeps higher entries inside the table.
    if (!state().HasZusatzzahl && entry >= 5) return std::min(entry + 1, kElements - 1);
    return std::min(entry, kElements - 1);
}

void ColorSettingsController::load() {
    State& s = state();
    controls_ = ControlTable();
    controls_.setCaption(QString(), QString::fromUtf8(kCaption));
    controls_.add(kList, ControlTable::labelProps(), true);
    for (const QString& name : {kListLabel, kFore, kBack, kForeLabel, kBackLabel, kSample})
        controls_.add(name, ControlTable::labelProps());
    for (const char* b : {"OkButton", "EscButton", "StandardButton"})
        controls_.add(QString::fromLatin1(b), ControlTable::buttonProps());
    controls_.setCaption(kListLabel, QString::fromUtf8("&Farbe für..."));
    controls_.setCaption(kForeLabel, QStringLiteral("&Vordergrund"));
    controls_.setCaption(kBackLabel, QStringLiteral("&Hintergrund"));
    closed = accepted = false;

    // 1. The record is read again; the colours come from the globals.
    OpenWinPar();
    // Without a Zusatzzahl, row 5 only holds the default as a filler; standard() skips it and ok()
    // does not write it, so the stored colour survives.
    ElementColors = {{{s.SurfaceForeColor, s.SurfaceBackColor},
                      {s.HighlightColor, kNoColor},
                      {s.FocusForeColor, s.FocusBackColor},
                      {s.DrawNumberColor, kNoColor},
                      {s.TipNumberColor, kNoColor},
                      {s.HasZusatzzahl ? s.ZusatzzahlColor : kDefaultColors.zusatzzahl, kNoColor},
                      {s.WinNumberColor, kNoColor},
                      {s.InputTextColor, kNoColor}}};
    // 2. The frames show element 0 until an element is shown.
    frameFore = sampleFore = ElementColors[0][Text];
    frameBack = sampleBack = ElementColors[0][Background];
    // 3.
    FillColorElementList(controls_);
    selectedEntry = 0;
    SelectedElement = 0;
    // 4.
    SetStandardButtons(controls_);
    SetButtonStyle(controls_, QStringLiteral("StandardButton"), QStringLiteral("&Standard"));
    // 5.
    CloseWinPar();
    ShowElementOnPaint = true;
}

// The first paint after load() completes the display, including which background controls are
// visible; the cleared flag makes later paints return at once.
void ColorSettingsController::paint() {
    if (!ShowElementOnPaint) return;
    ShowElementOnPaint = false;
    showElement();
}

void ColorSettingsController::selectEntry(int entry) {
    const int n = static_cast<int>(controls_.items(kList).size());
    if (entry < 0 || entry >= n) return;
    selectedEntry = entry;
    showElement();
}

void ColorSettingsController::showElement() {
    SelectedElement = elementOfEntry(selectedEntry);
    const int e = SelectedElement;
    const bool withBackground = e == 0 || e == 2;
    controls_.set(kBack, ControlProp::Visible, withBackground);
    controls_.set(kBackLabel, ControlProp::Visible, withBackground);
    // Elements without their own background are previewed on the surface background now in the
    // table, saved or not; element 7 is previewed on the field colour instead.
    int32_t back = ElementColors[0][Background];
    if (withBackground)
        back = ElementColors[size_t(e)][Background];
    else if (e == 7)
        back = kFieldBackColor;
    sampleFore = frameFore = ElementColors[size_t(e)][Text];
    sampleBack = frameBack = back;
    controls_.set(kSample, ControlProp::ForeColor, sampleFore);
}

void ColorSettingsController::listFocus() {
    controls_.setCaption(kListLabel, QStringLiteral("* ") + QString::fromUtf8("&Farbe für..."));
    controls_.setCaption(kForeLabel, QStringLiteral("&Vordergrund"));
    controls_.setCaption(kBackLabel, QStringLiteral("&Hintergrund"));
}

// Returns whether the dialog stays open: false only when grey was refused and ContinueFlag is 0
// after that message. A column the element does not have is passed over with true, before the
// record is opened.
bool ColorSettingsController::PickColor(int which) {
    State& s = state();
    const int e = SelectedElement;
    if (which != Text && which != Background) return true;
    if (which == Background && e != 0 && e != 2) return true;
    // 1.
    OpenWinPar();
    WinParRecord& r = s.WinParRecord;
    // The stored custom colours count only with a valid marker; otherwise the dialog starts with
    // the 16 palette colours.
    CustomColorBytes = r.CustomColorsMarker == kMarkerValid
                           ? QByteArray(reinterpret_cast<const char*>(r.CustomColors), sizeof r.CustomColors)
                           : paletteBytes();
    // 2. and 3.
    const int32_t given = ElementColors[size_t(e)][size_t(which)];
    platform::CustomColors custom = customFromBytes(CustomColorBytes);
    platform::Prompt prompt;
    prompt.kind = platform::PromptKind::Color;
    prompt.value = toQColor(given);
    prompt.context = &custom;
    const platform::Reply reply =
        platform::installed() ? platform::get().interaction->ask(prompt) : platform::Reply{};
    bool open = true;
    if (reply.accepted) {
        // 4.
        const int32_t chosen = fromQColor(reply.value.value<QColor>());
        bool refused = false;
        if (which == Text) {
            ValidateForeColor(chosen, refused);
            // A ContinueFlag of 0 ends the whole dialog. With another value the old colour stays
            // and the user can pick again.
            if (refused && s.ContinueFlag == 0) {
                esc();
                open = false;
            }
        }
        if (!refused) {
            // 5. The custom colours are written at once, so a later Esc keeps them.
            CustomColorBytes = bytesFromCustom(custom);
            r.CustomColorsMarker = kMarkerValid;
            std::memcpy(r.CustomColors, CustomColorBytes.constData(),
                        std::min<size_t>(sizeof r.CustomColors, size_t(CustomColorBytes.size())));
            if (!WriteWinPar()) ReportWinParWriteError();
            ElementColors[size_t(e)][size_t(which)] = chosen;
            if (which == Text) {
                sampleFore = frameFore = chosen;
                controls_.set(kSample, ControlProp::ForeColor, chosen);
            } else {
                sampleBack = frameBack = chosen;
            }
        }
    }
    // 6.
    CloseWinPar();
    return open;
}

// Resets the working table only, so Esc still discards the defaults and ok() is needed to keep
// them.
void ColorSettingsController::standard() {
    const auto d = defaults();
    for (int e = 0; e < kElements; ++e) {
        if (e == 5 && !state().HasZusatzzahl) continue;
        ElementColors[size_t(e)] = d[size_t(e)];
    }
    showElement();
}

void ColorSettingsController::ok() {
    State& s = state();
    // The record is read afresh so that its other fields keep their stored values when it is
    // written back.
    OpenWinPar();
    WinParRecord& r = s.WinParRecord;
    r.ColorSurfaceFore = ElementColors[0][Text];
    r.ColorSurfaceBack = ElementColors[0][Background];
    r.ColorEmphasisFore = ElementColors[1][Text];
    r.ColorFocusFore = ElementColors[2][Text];
    r.ColorFocusBack = ElementColors[2][Background];
    r.ColorDrawNumber = ElementColors[3][Text];
    r.ColorTipNumber = ElementColors[4][Text];
    if (s.HasZusatzzahl) r.ColorZusatzzahl = ElementColors[5][Text];
    r.ColorWinNumber = ElementColors[6][Text];
    r.ColorInputText = ElementColors[7][Text];
    r.ColorsMarker = kMarkerValid;
    if (!WriteWinPar()) ReportWinParWriteError();
    CloseWinPar();
    // Has to come before the windows are recoloured: ApplyFormColors() takes the global colours,
    // not ElementColors.
    LoadColors();
    closed = accepted = true;
}

void ColorSettingsController::esc() {
    state().ContinueFlag = 0;
    closed = true;
    accepted = false;
}

// A control name not handled here leaves the status line as it is; an empty name restores the
// default text.
void ColorSettingsController::hover(const QString& control) {
    if (control == QLatin1String("OkButton"))
        shell::ExplainOkButton();
    else if (control == QLatin1String("EscButton"))
        shell::ExplainEscButton();
    else if (control == QLatin1String("StandardButton"))
        shell::ExplainSuggestedValue();
    else if (control == kList)
        shell::ExplainColorElement();
    else if (control == kFore || control == kForeLabel)
        shell::ExplainForeColor();
    else if (control == kBack || control == kBackLabel)
        shell::ExplainBackColor();
    else if (control.isEmpty())
        shell::ShowDefaultStatus();
}

void ValidateForeColor(int32_t color, bool& refused) {
    State& s = state();
    // The mask drops the top byte, so only the three colour bytes are compared. Nearby shades such
    // as 0xC0C0C1 pass.
    refused = (color & 0xFFFFFF) == kGrey;
    if (!refused) return;
    s.MessageLines[1] = QString::fromUtf8("Die Farbe 'Grau' können Sie nicht als Vordergrund wählen!");
    ShowMessage(-1, 1, QStringLiteral("HINWEIS"), -1, 2, -1);
}

void ShowColorSettings() {
    ColorSettingsController controller;
    controller.load();
    platform::Prompt prompt;
    prompt.kind = platform::PromptKind::Dialog;
    prompt.name = QString::fromLatin1(ColorSettingsController::kDialogName);
    prompt.title = QString::fromUtf8(ColorSettingsController::kCaption);
    prompt.lines = controller.controls().items(QStringLiteral("lstColorElement"));
    prompt.context = &controller;
    const platform::Reply reply =
        platform::installed() ? platform::get().interaction->ask(prompt) : platform::Reply{};
    // ok() or esc() may already have run while the dialog was up. The reply decides only if
    // neither did, so nothing is saved twice.
    if (!controller.closed) {
        if (reply.accepted)
            controller.ok();
        else
            controller.esc();
    }
    if (!controller.accepted) return;
    // The open output windows show the new colours at once; the main window follows its caller.
    for (const auto& form : core::state().OutputWindows) {
        if (!form || !form->loaded || form == core::state().MainForm) continue;
        ApplyFormColors(*form);
        form->notify();
    }
}

void ApplyFormColors(shell::FormControls& form) {
    State& s = state();
    // Tells whether the form's own two colours changed in this call; changes to the controls below
    // do not set it.
    s.FormColorsChanged = false;
    const int32_t fore = s.SurfaceForeColor, back = s.SurfaceBackColor;
    if (form.foreColor != fore || form.backColor != back) {
        form.foreColor = fore;
        form.backColor = back;
        s.FormColorsChanged = true;
    }
    // The Adresse follows the surface colours, while the headline and the ticket fields below take
    // the focus colours. Controls that are not present are skipped.
    if (form.Adresse.present) {
        if (form.Adresse.foreColor != fore) form.Adresse.foreColor = fore;
        if (form.Adresse.backColor != back) form.Adresse.backColor = back;
    }
    form.HeadLine.foreColor = s.FocusForeColor;
    form.HeadLine.backColor = s.FocusBackColor;
    for (shell::Control* c : {&form.ScheinNummer, &form.ScheinName, &form.ScheinText}) {
        if (!c->present) continue;
        c->foreColor = s.FocusForeColor;
        c->backColor = s.FocusBackColor;
    }
}

void ApplyFormColors() {
    if (const auto& form = core::state().OutputForm) ApplyFormColors(*form);
}

}  // namespace numaris::core
