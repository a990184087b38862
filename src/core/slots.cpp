/*
 * Keeps one program-wide instance of each slot table, and the pointer to the attached main view,
 * as static locals handed out by reference. Owners assign functions into a table and callers fetch
 * the same table, so a change takes effect at the next call. The tables start with empty
 * functions, except the country services, which begin with one default loader. resetHooks puts all
 * of them back to that state.
 */
#include "core/slots.h"

#include "core/country.h"
#include "runtime/program_error.h"

namespace numaris {

namespace shell {

namespace {
MainView*& attachedView() {
    static MainView* view = nullptr;
    return view;
}
}  // namespace

MainView* mainView() {
    return attachedView();
}

// Detaching first lets one attachment be moved to another view. A view attached by somebody else
// is simply replaced, and that older attachment's later detach leaves the new one alone.
void MainViewAttachment::attach(MainView* view) {
    detach();
    view_ = view;
    attachedView() = view;
}

void MainViewAttachment::detach() {
    // A window destroyed late must not detach the one that came after it.
    if (view_ && attachedView() == view_) attachedView() = nullptr;
    view_ = nullptr;
}

FrameHooks& frameHooks() {
    static FrameHooks h;
    return h;
}

StandInHooks& standInHooks() {
    static StandInHooks h;
    return h;
}

OutputWindowHooks& outputWindowHooks() {
    static OutputWindowHooks h;
    return h;
}

ProgramEndHooks& programEndHooks() {
    static ProgramEndHooks h;
    return h;
}

}  // namespace shell

namespace statistics {

GraphicsFormHooks& graphicsFormHooks() {
    static GraphicsFormHooks h;
    return h;
}

}  // namespace statistics

namespace core {

GameHooks& gameHooks() {
    static GameHooks h;
    return h;
}

namespace {
CountryServices defaultCountryServices() {
    CountryServices d;
    // The lambda drops whatever CountryTicketBlocks returns, as the slot's type is void.
    d.LoadCountryTicketDefaults = [](int country, int direction) { CountryTicketBlocks(country, direction); };
    return d;
}
}  // namespace

CountryServices& countryServices() {
    static CountryServices s = defaultCountryServices();
    return s;
}

void resetCountryServices() {
    countryServices() = defaultCountryServices();
}

PriceHooks& priceHooks() {
    static PriceHooks h;
    return h;
}

PackedHooks& packedHooks() {
    static PackedHooks h;
    return h;
}

OutputServices& outputServices() {
    static OutputServices s;
    return s;
}

MessageHooks& messageHooks() {
    static MessageHooks h;
    return h;
}

}  // namespace core

namespace tickets {

RebuildHooks& rebuildHooks() {
    static RebuildHooks h;
    return h;
}

}  // namespace tickets

namespace generation {

PrintFormHooks& printFormHooks() {
    static PrintFormHooks hooks;
    return hooks;
}

}  // namespace generation

void missingSlot(const char* name) {
    // The report names the slot where it names the function that failed.
    rt::RaiseProgramError(51, QString::fromLatin1(name),
                          QStringLiteral("Dienst nicht verbunden: ") + QString::fromLatin1(name));
}

// Assigns fresh tables in place, so references obtained earlier stay valid but then see empty
// slots. A MainViewAttachment that is still alive is not attached again by this; it needs a new
// attach().
void resetHooks() {
    shell::attachedView() = nullptr;
    shell::frameHooks() = shell::FrameHooks{};
    shell::standInHooks() = shell::StandInHooks{};
    shell::programEndHooks() = shell::ProgramEndHooks{};
    shell::outputWindowHooks() = shell::OutputWindowHooks{};
    core::gameHooks() = core::GameHooks{};
    // Goes through its own reset because an empty CountryServices would lose the default loader.
    core::resetCountryServices();
    core::priceHooks() = core::PriceHooks{};
    core::packedHooks() = core::PackedHooks{};
    core::messageHooks() = core::MessageHooks{};
    core::outputServices() = core::OutputServices{};
    tickets::rebuildHooks() = tickets::RebuildHooks{};
    statistics::graphicsFormHooks() = statistics::GraphicsFormHooks{};
    generation::printFormHooks() = generation::PrintFormHooks{};
}

}  // namespace numaris
