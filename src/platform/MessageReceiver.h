// Common base of forms and controls: a replaceable message handler, like a window procedure.
// WindowProc starts as the receiver's own WndProc; a wrapper may keep the old value, install its
// own in front, and put the old one back when it goes away.
#pragma once

#include <functional>
#include <memory>

#include "platform/Message.h"

namespace plat {

class MessageReceiver {
public:
    MessageReceiver();
    virtual ~MessageReceiver();
    MessageReceiver(const MessageReceiver&) = delete;
    MessageReceiver& operator=(const MessageReceiver&) = delete;

    // The handler every message goes through; replace it to filter messages.
    std::function<void(Message&)> WindowProc;

    // Sends a message through WindowProc at once.
    void Perform(Message& message) {
        if (WindowProc) WindowProc(message);
    }
    // The default handling, which the initial WindowProc calls.
    virtual void WndProc(Message& message) = 0;

    // Expires when the receiver is destroyed; lets a caller notice that a handler it ran
    // destroyed the receiver.
    std::weak_ptr<const bool> Life() const { return alive_; }

private:
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace plat
