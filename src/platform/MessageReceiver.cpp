/*
 * Binds the initial WindowProc to this object's virtual WndProc through the captured this pointer.
 */
#include "platform/MessageReceiver.h"

namespace plat {

MessageReceiver::MessageReceiver() : WindowProc([this](Message& m) { WndProc(m); }) {}

MessageReceiver::~MessageReceiver() = default;

}  // namespace plat
