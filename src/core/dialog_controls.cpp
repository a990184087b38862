/*
 * Keeps a table of a dialog's controls by name, recording for each one which properties it
 * accepts, which values were set and, for lists, the item texts. A control must be registered
 * through add before set or addItem will take anything for it; until then they return false and
 * change nothing. Successful writes end by calling the changed hook, if one is installed, with the
 * control's name, and readers then fetch the new state through get or items.
 */
#include "core/dialog_controls.h"

namespace numaris::core {

// Builds the name of one element of a control array: indexed("Opt", 3) gives "Opt(3)".
QString indexed(const QString& control, int index) {
    return control + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

ControlTable::ControlTable() {
    // The dialog: its caption, place and size.
    add(QString(),
        {ControlProp::Caption, ControlProp::Left, ControlProp::Top, ControlProp::Width, ControlProp::Height});
}

std::initializer_list<ControlProp> ControlTable::buttonProps() {
    // Must stay static: an initializer_list does not own its elements, so returning a non-static
    // local one would leave the caller with a dangling array.
    static const std::initializer_list<ControlProp> p{
        ControlProp::Caption,    ControlProp::Visible, ControlProp::ForeColor,   ControlProp::Left,
        ControlProp::Top,        ControlProp::Width,   ControlProp::Height,      ControlProp::RoundedCorners,
        ControlProp::BevelWidth, ControlProp::Outline, ControlProp::MousePointer};
    return p;
}

std::initializer_list<ControlProp> ControlTable::optionProps() {
    static const std::initializer_list<ControlProp> p{
        ControlProp::Caption, ControlProp::Visible, ControlProp::Value, ControlProp::ForeColor,
        ControlProp::Left,    ControlProp::Top,     ControlProp::Width, ControlProp::Height};
    return p;
}

std::initializer_list<ControlProp> ControlTable::labelProps() {
    static const std::initializer_list<ControlProp> p{
        ControlProp::Caption, ControlProp::Visible, ControlProp::ForeColor, ControlProp::Left,
        ControlProp::Top,     ControlProp::Width,   ControlProp::Height};
    return p;
}

ControlTable& ControlTable::add(const QString& control, std::initializer_list<ControlProp> props, bool list) {
    // Creates the entry on first use; a repeated add merges, so properties accumulate and a
    // control once marked as a list stays one.
    Entry& e = controls_[control];
    e.props.insert(props.begin(), props.end());
    e.list = e.list || list;
    return *this;
}

bool ControlTable::has(const QString& control) const {
    return controls_.count(control) != 0;
}

bool ControlTable::set(const QString& control, ControlProp prop, const QVariant& value) {
    const auto it = controls_.find(control);
    if (it == controls_.end() || it->second.props.count(prop) == 0) return false;
    it->second.values[prop] = value;
    // Runs after the value is stored, so a listener calling get sees the new one. It also fires
    // when the value is unchanged.
    if (changed) changed(control);
    return true;
}

QVariant ControlTable::get(const QString& control, ControlProp prop) const {
    const auto it = controls_.find(control);
    if (it == controls_.end()) return {};
    const auto v = it->second.values.find(prop);
    if (v != it->second.values.end()) return v->second;
    // An invalid QVariant means the control is unknown or lacks the property, unlike the defaults
    // below.
    if (it->second.props.count(prop) == 0) return {};
    // What a control shows before anything was set: no caption, visible, unchecked, placed at 0.
    if (prop == ControlProp::Caption) return QString();
    if (prop == ControlProp::Visible) return true;
    return 0;
}

bool ControlTable::addItem(const QString& control, const QString& item) {
    const auto it = controls_.find(control);
    if (it == controls_.end() || !it->second.list) return false;
    it->second.items << item;
    if (changed) changed(control);
    return true;
}

bool ControlTable::clearItems(const QString& control) {
    const auto it = controls_.find(control);
    if (it == controls_.end() || !it->second.list) return false;
    it->second.items.clear();
    if (changed) changed(control);
    return true;
}

QStringList ControlTable::items(const QString& control) const {
    const auto it = controls_.find(control);
    return it == controls_.end() ? QStringList() : it->second.items;
}

QStringList ControlTable::names() const {
    QStringList out;
    for (const auto& [name, e] : controls_) out << name;
    return out;
}

// Tells an explicitly set value from a default that get makes up.
bool ControlTable::isSet(const QString& control, ControlProp prop) const {
    const auto it = controls_.find(control);
    return it != controls_.end() && it->second.values.count(prop) != 0;
}

}  // namespace numaris::core
