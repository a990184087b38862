#pragma once
// Fills the slots of core/slots.h that the ticket store serves: the command frame's ticket files and
// edit modes, the country change's ticket defaults, the prices' tip file.
namespace numaris::tickets {

void installSlots();

}  // namespace numaris::tickets
