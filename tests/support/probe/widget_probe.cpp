// Must not link: logic targets never see Qt Widgets (see the test logic_links_no_widgets).
#include <QtWidgets/QWidget>

int main() {
    QWidget widget;
    return widget.isVisible() ? 1 : 0;
}
