#pragma once

#include "kit/session/Session.h"

namespace Kit::Managed {

/// The session under the class name "SocketManager", by which the platform finds the games that have it.
class SocketManager : public Session {
public:
    using Session::Session;
};

} // namespace Kit::Managed
