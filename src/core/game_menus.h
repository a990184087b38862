#pragma once
// The game menus of the main window ("Spiel&form" with its game-type and system sub-menus), the
// game-form ribbons' codes and pressed state, the system captions, and the titles of the current
// game (TitleLine and its parts).
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace numaris::core {

struct GameMenuState {
    QString GameFormTitle;
    QString GameTitle;
    QString GameSystemTitle;
    QString MainTitleText;
    bool SkipSystemTitle = false;
    // Captions of the system items of the current game type, 1..SystemCount.
    std::array<QString, 12> ItemTexts{};

    // The ribbons: pressed state and the code picture over each (twips, points, RGB).
    std::array<bool, 4> ModeButtonValue{};
    struct ModeCode {
        bool visible = false;
        int left = 0, top = 0;
        double fontSize = 0;
        QString text;
        int x = 0, y = 0;  // where the text is printed in the picture
        uint32_t color = 0;
    };
    std::array<ModeCode, 4> ModeCodes{};
    // Metrics of the tool-bar layout: ribbon lefts, code-picture offsets and sizes, font sizes.
    std::array<int, 4> RibbonLeft{};
    int ModeCodeLabelTop = 0, ModePictureLeftOffset = 0, ModePictureWidth = 350, ModePictureHeight = 350;
    double ModeCodeFontSize = 27.75, ModeCodeSmallFontSize = 18;

    void reset() { *this = GameMenuState{}; }
};
GameMenuState& gameMenus();

// Text measures of the code pictures (twips); the window installs the real font's, the default
// estimates from the point size.
struct ModeCodeMetrics {
    std::function<int(const QString& text, double points)> textWidth;
    std::function<int(double points)> textHeight;
};
ModeCodeMetrics& modeCodeMetrics();

// The code on a game-form ribbon and the captions of the system items.
void DrawModeButtonCode(int16_t index);
void BuildSystemMenuTexts();

// The game menus, the ribbons' pressed state and the titles.
void BuildGameMenus();
void UpdateGameMenus();
void SetModeButton(int16_t gameForm, bool on);
void BuildFormTitle();
void BuildTypeTitle();
void AppendSystemTitle(const QString& systemCaption);
void UpdateCommandTitle(int16_t showFlag);
void BuildGameTitle();
int16_t CheckSystemName();

// The Spielform item that carries game form `form` (1..4) in the current country.
int formMenuItem(int16_t form);
// The game-type menu of form 1..4 ("SpielTypeSat", ...); empty outside.
QString typeMenuOfForm(int16_t form);
// The system sub-menu of form 1..4 and type 2..4; empty where there is none.
QString systemMenuOf(int16_t form, int16_t type);
// The system sub-menu of the current game and its play flags ("SpielTypeSatSys", ...); empty for a
// game without one.
QString currentSystemMenu();
// The caption of system item `index` of that sub-menu; `text` unchanged when the game has none.
void GetSystemMenu(int16_t index, QString& text);

}  // namespace numaris::core
