/*
 * Registers SocketManager by name as a kind of Session during static initialisation.
 */
#include "kit/slot_manager/SocketManager.h"

namespace Kit::Managed {
namespace {

const auto info = Reflect<SocketManager, Session>("Kit.Managed", "SocketManager");

} // namespace
} // namespace Kit::Managed
