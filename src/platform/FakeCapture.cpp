/*
 * Feeds the live capture from the test's sample loop. Start resets the count and the clock origin,
 * and each Refresh hands over every sample the virtual clock has made due since then.
 */
#include "platform/FakeCapture.h"

#include <vector>

#include "platform/Clock.h"
#include "platform/RecordingDevice.h"

namespace plat {

bool FakeCapture::Start() {
    if (input_.NoDevice) return SetError(kRecorderNoDevice);
    Clear();
    listening_ = true;
    startMs_ = clock_.NowMs();
    fed_ = 0;
    return SetError(kRecorderOk);
}

void FakeCapture::Refresh() {
    if (!listening_) return;
    // The multiply comes before the divide to keep precision. At 8000 samples a second, 250 ms
    // since Start gives due 2000, and only the part above fed_ is sent.
    const size_t due = static_cast<size_t>((clock_.NowMs() - startMs_) * kSampleRate / 1000);
    std::vector<int16_t> block;
    block.reserve(due > fed_ ? due - fed_ : 0);
    for (; fed_ < due; ++fed_) block.push_back(input_.Samples.empty() ? 0 : input_.Samples[fed_ % input_.Samples.size()]);
    Accept(block.data(), block.size());
}

}  // namespace plat
