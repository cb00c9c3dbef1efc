#pragma once

#include "bridges/webview/Wire.h"

#include <vector>

namespace Platform {

/// The browser program of one web view, which runs for as long as this object lives. Nothing here blocks.
class BrowserProcess {
public:
    /// One that cannot be started has ended at once.
    explicit BrowserProcess(unsigned long parentWindow);
    BrowserProcess(const BrowserProcess&) = delete;
    ~BrowserProcess();

    void Send(WebViewWire::Note order);
    /// What it has said since the last call.
    std::vector<WebViewWire::Note> Receive();
    bool HasEnded() const { return ended; }

private:
    void Flush();

    int process = 0;
    int link = -1;
    bool ended = true;
    std::string unsent;
    std::string received;
};

} // namespace Platform
