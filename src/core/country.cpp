#include "core/country.h"

#include "core/state.h"

namespace numaris::core {

bool OpenCountryFile() { return false; }
void CloseCountryFile() {}
bool ReadCountryRecord(int) { return false; }
bool WriteCountryRecord(int) { return false; }
bool CountryPrinterBlock(int, int) { return false; }
bool CountryPriceBlock(int, int) { return false; }
void ApplyCountry(int, int) {}
void SetStateNames() {}
QString countryNameOf(int) { return {}; }
void ConvertCountryData() {}

CountryServices& countryServices() {
    static CountryServices s;
    return s;
}
void resetCountryServices() { countryServices() = CountryServices{}; }
bool CountryTicketBlocks(int, int) { return false; }

void CountryFormController::load() {}
void CountryFormController::select(int index) { selected_ = index; }
void CountryFormController::ok() { closed_ = true; accepted_ = true; }
void CountryFormController::doubleClick(int index) { select(index); ok(); }
void CountryFormController::esc() { closed_ = true; }
QString CountryFormController::explainCountryName() { return {}; }
void ShowCountryForm() {}

}  // namespace numaris::core
