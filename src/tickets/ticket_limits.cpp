/*
 * Keeps three sets of limits in step: those in force in the core state, the edit values in the
 * ticket state and the defaults in WinParRecord. The two Load...Defaults functions choose between
 * the ticket record and the defaults, the two Take...Input functions bring in what was typed, and
 * LoadCountryTicketDefaults exchanges the edit values with a country record. Only the edit values
 * are written to the country file, so they must be set before a store.
 */
#include "tickets/ticket_limits.h"

#include "core/country.h"
#include "core/state.h"
#include "runtime/record_file.h"
#include "runtime/vb.h"
#include "tickets/state.h"

namespace numaris::tickets {

namespace {
// A block of the country record counts as filled only if its marker has this value; with any
// other, LoadCountryTicketDefaults treats it as missing.
constexpr int16_t kBlockMarker = 12121;
}  // namespace

// Leaving target alone on 0 means that an unset default cannot wipe a limit already in force. With
// target 50, a value of 0 or 1001 keeps 50, while 1000 replaces it.
void TakeLimitValue(int16_t& target, int16_t value) {
    if (value != 0 && value <= 1000) target = value;
}

void SetRunsValues(int16_t normal, int16_t system, int16_t vew, int16_t kombi) {
    State& t = state();
    t.RunsEditNormal = normal;
    t.RunsEditSystem = system;
    t.RunsEditVew = vew;
    t.RunsEditKombi = kombi;
}

void SetRangeValues(int16_t normal, int16_t system, int16_t vew, int16_t spirale, int16_t kombi) {
    State& t = state();
    t.RangeEditNormal = normal;
    t.RangeEditSystem = system;
    t.RangeEditVew = vew;
    t.RangeEditSpirale = spirale;
    t.RangeEditKombi = kombi;
}

// Uses the defaults if the ticket record has no valid runs block or useDefaults is set, otherwise
// the record's own limits. Only the first way fills the edit values; the second leaves them as
// they were.
void LoadRunsDefaults(int16_t useDefaults) {
    State& t = state();
    auto& c = core::state();
    const TicketNameRecord& r = t.CurrentTicketRecord;
    if (r.RunsMarker != kValidMarker || useDefaults != 0) {
        const auto& w = c.WinParRecord;
        SetRunsValues(w.TipCount1, w.TipCount2, w.TipCount3, w.TipCount4);
        TakeLimitValue(c.TicketMaxTipsNormal, t.RunsEditNormal);
        TakeLimitValue(c.TicketMaxTipsSystem, t.RunsEditSystem);
        TakeLimitValue(c.TicketMaxTipsVew, t.RunsEditVew);
        TakeLimitValue(c.TicketMaxTipsKombi, t.RunsEditKombi);
    } else {
        // A value outside its range leaves the limit in force untouched. 0 is accepted for vew and
        // kombi but not for normal and system.
        if (r.MaxTips[0] > 0 && r.MaxTips[0] <= c.MaxTipsNormal) c.TicketMaxTipsNormal = r.MaxTips[0];
        if (r.MaxTips[1] > 0 && r.MaxTips[1] <= c.MaxTipsSystem) c.TicketMaxTipsSystem = r.MaxTips[1];
        if (r.MaxTips[2] >= 0 && r.MaxTips[2] <= c.MaxTipsVew) c.TicketMaxTipsVew = r.MaxTips[2];
        if (r.MaxTips[3] >= 0 && r.MaxTips[3] <= c.MaxTipsKombi) c.TicketMaxTipsKombi = r.MaxTips[3];
    }
    // Applies after both branches: a kombi limit of 0 taken from the record, or one above the
    // maximum, ends up as MaxTipsKombi. With 0 stored and a maximum of 12 the result is 12.
    if (c.TicketMaxTipsKombi <= 0 || c.TicketMaxTipsKombi > c.MaxTipsKombi)
        c.TicketMaxTipsKombi = c.MaxTipsKombi;
}

void LoadRangeDefaults(int16_t useDefaults) {
    State& t = state();
    auto& c = core::state();
    const TicketNameRecord& r = t.CurrentTicketRecord;
    if (r.RangeMarker != kValidMarker || useDefaults != 0) {
        const auto& w = c.WinParRecord;
        // For the run weeks the fourth default is spirale and the fifth kombi, whereas the tip
        // counts have kombi in fourth place. The argument order has to follow that.
        SetRangeValues(w.RunWeeks1, w.RunWeeks2, w.RunWeeks3, w.RunWeeks4, w.RunWeeks5);
        TakeLimitValue(c.TicketMaxRunWeeksNormal, t.RangeEditNormal);
        TakeLimitValue(c.TicketMaxRunWeeksSystem, t.RangeEditSystem);
        TakeLimitValue(c.TicketMaxRunWeeksVew, t.RangeEditVew);
        TakeLimitValue(c.TicketMaxRunWeeksKombi, t.RangeEditKombi);
        TakeLimitValue(c.TicketMaxRunWeeksSpirale, t.RangeEditSpirale);
    } else {
        if (r.MaxRunWeeks[0] >= 0) c.TicketMaxRunWeeksNormal = r.MaxRunWeeks[0];
        if (r.MaxRunWeeks[1] >= 0) c.TicketMaxRunWeeksSystem = r.MaxRunWeeks[1];
        if (r.MaxRunWeeks[2] >= 0) c.TicketMaxRunWeeksVew = r.MaxRunWeeks[2];
        if (r.MaxRunWeeksSpirale >= 0) c.TicketMaxRunWeeksSpirale = r.MaxRunWeeksSpirale;
        if (r.MaxRunWeeksKombi >= 0) c.TicketMaxRunWeeksKombi = r.MaxRunWeeksKombi;
    }
    // Needs the normal limit to be settled first, since that is the substitute. With normal at 10,
    // a spirale limit of 0 or 1000 becomes 10, while 999 stays.
    auto bound = [&](int16_t& weeks) {
        if (weeks <= 0 || weeks >= 1000) weeks = c.TicketMaxRunWeeksNormal;
    };
    bound(c.TicketMaxRunWeeksSpirale);
    bound(c.TicketMaxRunWeeksKombi);
}

// Without the German state, or for kombi when it is not offered, the limit and the default keep
// their old value while the edit value becomes 0. A later store for a country writes that 0, and
// TakeLimitValue ignores it on the way back.
void TakeRunsInput(int16_t kombiOffered, int16_t storeDefaults) {
    auto& c = core::state();
    auto& w = c.WinParRecord;
    const bool german = c.GermanStateActive;
    const bool kombi = german && kombiOffered != 0;
    const int16_t normal = rt::CInt(c.TipCountInput[1]);
    const int16_t system = rt::CInt(c.TipCountInput[2]);
    const int16_t vew = german ? rt::CInt(c.TipCountInput[3]) : int16_t(0);
    const int16_t kombiValue = kombi ? rt::CInt(c.TipCountInput[4]) : int16_t(0);
    c.TicketMaxTipsNormal = normal;
    c.TicketMaxTipsSystem = system;
    if (german) c.TicketMaxTipsVew = vew;
    if (kombi) c.TicketMaxTipsKombi = kombiValue;
    if (storeDefaults != 0) {
        w.TipCount1 = normal;
        w.TipCount2 = system;
        if (german) w.TipCount3 = vew;
        if (kombi) w.TipCount4 = kombiValue;
    }
    SetRunsValues(normal, system, vew, kombiValue);
}

// Works like TakeRunsInput, with spirale in input 4 and kombi in input 5. Spirale depends on the
// German state alone, kombi also on kombiOffered.
void TakeRangeInput(int16_t kombiOffered, int16_t storeDefaults) {
    auto& c = core::state();
    auto& w = c.WinParRecord;
    const bool german = c.GermanStateActive;
    const bool kombi = german && kombiOffered != 0;
    const int16_t normal = rt::CInt(c.RunWeeksInput[1]);
    const int16_t system = rt::CInt(c.RunWeeksInput[2]);
    const int16_t vew = german ? rt::CInt(c.RunWeeksInput[3]) : int16_t(0);
    const int16_t spirale = german ? rt::CInt(c.RunWeeksInput[4]) : int16_t(0);
    const int16_t kombiValue = kombi ? rt::CInt(c.RunWeeksInput[5]) : int16_t(0);
    c.TicketMaxRunWeeksNormal = normal;
    c.TicketMaxRunWeeksSystem = system;
    if (german) {
        c.TicketMaxRunWeeksVew = vew;
        c.TicketMaxRunWeeksSpirale = spirale;
    }
    if (kombi) c.TicketMaxRunWeeksKombi = kombiValue;
    if (storeDefaults != 0) {
        w.RunWeeks1 = normal;
        w.RunWeeks2 = system;
        if (german) {
            w.RunWeeks3 = vew;
            w.RunWeeks4 = spirale;
        }
        if (kombi) w.RunWeeks5 = kombiValue;
    }
    SetRangeValues(normal, system, vew, spirale, kombiValue);
}

void LoadCountryTicketDefaults(int16_t country, int16_t store) {
    if (!core::isValidCountry(country)) return;
    State& t = state();
    auto& c = core::state();
    if (!core::OpenCountryFile()) return;
    core::CountryRecord& rec = c.CountryRecord;
    auto& w = c.WinParRecord;
    // Each block is judged on its own. A filled one goes to the edit values and to WinParRecord; a
    // missing one takes the current limits as edit values, leaves WinParRecord alone and asks for
    // a write.
    if (store == 0) {
        bool mustWrite = false;
        if (!core::ReadCountryRecord(country)) {
            core::CloseCountryFile();
            return;
        }
        if (rec.RunWeeksMarker == kBlockMarker) {
            SetRangeValues(rec.RunWeeks1, rec.RunWeeks2, rec.RunWeeks3, rec.RunWeeks4, rec.RunWeeks5);
            w.RunWeeks1 = rec.RunWeeks1;
            w.RunWeeks2 = rec.RunWeeks2;
            w.RunWeeks3 = rec.RunWeeks3;
            w.RunWeeks5 = rec.RunWeeks5;
            w.RunWeeks4 = rec.RunWeeks4;
        } else {
            SetRangeValues(c.TicketMaxRunWeeksNormal, c.TicketMaxRunWeeksSystem, c.TicketMaxRunWeeksVew,
                           c.TicketMaxRunWeeksSpirale, c.TicketMaxRunWeeksKombi);
            mustWrite = true;
        }
        if (rec.TipCountMarker == kBlockMarker) {
            SetRunsValues(rec.TipCount1, rec.TipCount2, rec.TipCount3, rec.TipCount4);
            w.TipCount1 = rec.TipCount1;
            w.TipCount2 = rec.TipCount2;
            w.TipCount3 = rec.TipCount3;
            w.TipCount4 = rec.TipCount4;
        } else {
            SetRunsValues(c.TicketMaxTipsNormal, c.TicketMaxTipsSystem, c.TicketMaxTipsVew,
                          c.TicketMaxTipsKombi);
            mustWrite = true;
        }
        if (!mustWrite) {
            core::CloseCountryFile();
            return;
        }
    }
    // Both blocks are written even if only one was missing. The other gets back the values just
    // read from it, so it does not change.
    rec.RunWeeksMarker = kBlockMarker;
    rec.RunWeeks1 = t.RangeEditNormal;
    rec.RunWeeks2 = t.RangeEditSystem;
    rec.RunWeeks3 = t.RangeEditVew;
    rec.RunWeeks5 = t.RangeEditKombi;
    rec.RunWeeks4 = t.RangeEditSpirale;
    rec.TipCountMarker = kBlockMarker;
    rec.TipCount1 = t.RunsEditNormal;
    rec.TipCount2 = t.RunsEditSystem;
    rec.TipCount3 = t.RunsEditVew;
    rec.TipCount4 = t.RunsEditKombi;
    if (!core::WriteCountryRecord(country)) {
        // Path and error number are copied out before the file is closed, because the report that
        // follows the close still needs them.
        const rt::RecordFile* f = rt::FileTable::instance().file(core::state().CountryFileNo);
        const QString path = f ? f->path() : QString();
        const int number = f ? f->errorNumber() : 0;
        core::CloseCountryFile();
        rt::RaiseRecordFileError(path, rt::RecordOp::Write, number, QStringLiteral("Länderdatei"));
    }
    core::CloseCountryFile();
}

}  // namespace numaris::tickets
