#pragma once
// The shared state of the main window and output shell: one struct, one accessor (shell::state()).
#include <QString>
#include <cstdint>

namespace numaris::shell {

struct State {
    int16_t CommandGroup = 0;
    int16_t CommandId = 0;
    QString CommandTitle;
    QString CommandTime;
    int32_t CommandHelpContext = 0;
    void reset();
};

State& state();

}  // namespace numaris::shell
