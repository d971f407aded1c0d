/*
 * Turns a click on either button into its HostChoiceEvent, leaving the choice to the listener.
 */
#include "net/download/CheckS3Path.h"

namespace Tolva {

TOLVA_COMPONENT(CheckS3Path);

void CheckS3Path::InitializeComponent() {
    RaiseOnClick(NetBtn, HostChoiceEvent::Net);
    RaiseOnClick(FormalBtn, HostChoiceEvent::Formal);
}

}  // namespace Tolva
