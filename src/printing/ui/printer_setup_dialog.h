#pragma once
// The windows of the two printer set-up dialogs: thin views over printing::SlipPrinterForm and
// printing::ListPrinterForm, their controls named and placed as the forms' tables give them.
#include "platform/interaction.h"

namespace numaris::platform::qt {
class QtInteraction;
}

namespace numaris::printing::ui {

// Run the dialog modally for a prompt whose context is the form's controller.
platform::Reply presentSlipPrinterDialog(const platform::Prompt& prompt);
platform::Reply presentListPrinterDialog(const platform::Prompt& prompt);
// Makes the real windows answer the prompts "PrinterFormLotto" and "PrinterFormStandard".
void registerPrinterSetupDialogs(platform::qt::QtInteraction& interaction);

}  // namespace numaris::printing::ui
