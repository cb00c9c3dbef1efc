#pragma once

#include <string>

/// What HTTP and Socket.IO have in common.
namespace Engine::Network {

/// Moves data and runs the callbacks that are due. It never blocks; the frame loop calls it once a frame.
void Pump();

/// For leak checks: requests that are not done, and Socket.IO connections that are not closed.
int LiveRequestCount();
int LiveSocketCount();

/// Makes later connections trust the certificates of this PEM file instead of the system's. Empty goes back.
void SetTrustedCertificates(std::string pemFile);
const std::string& TrustedCertificates();

} // namespace Engine::Network
