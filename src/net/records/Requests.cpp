/*
 * Copies the account when a request is built; later changes don't reach it.
 */
#include "net/records/Requests.h"

#include "data/player/RoleData.h"

namespace Tolva {

NetRequest::NetRequest() : accoundStr(Player().accoundStr) {}

}  // namespace Tolva
