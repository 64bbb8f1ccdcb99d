#include "UtilsAppleRle.h"

#include <algorithm>
#include <limits>
#include <new>

namespace {

const size_t kMaxPacket = 128;
const size_t kMinRepeat = 3;
// A repeat packet's control byte is its count plus this.
const unsigned kRepeatBias = 125;

// One packet over input bytes [begin, begin + count).
struct Packet {
    size_t begin;
    size_t count;
    bool repeat;
};

// The packets in the order the backward scan forms them, that is last packet first.
void collectPackets(const unsigned char* data, size_t length, std::vector<Packet>& packets)
{
    // Pending literal bytes are always one stretch [literalBegin, literalEnd): they grow
    // towards the start and are closed whenever a long run or the start of the input comes.
    size_t literalBegin = length;
    size_t literalEnd = length;
    const auto closeLiterals = [&] {
        if (literalBegin < literalEnd)
            packets.push_back({literalBegin, literalEnd - literalBegin, false});
        literalEnd = literalBegin;
    };
    size_t runEnd = length;
    while (runEnd > 0) {
        size_t runBegin = runEnd - 1;
        while (runBegin > 0 && data[runBegin - 1] == data[runEnd - 1])
            --runBegin;
        if (runEnd - runBegin >= kMinRepeat) {
            closeLiterals();
            for (size_t chunkEnd = runEnd; chunkEnd > runBegin;) {
                const size_t count = std::min(chunkEnd - runBegin, kMaxPacket);
                packets.push_back({chunkEnd - count, count, count >= kMinRepeat});
                chunkEnd -= count;
            }
            literalBegin = literalEnd = runBegin;
        } else {
            for (size_t i = runEnd; i > runBegin; --i) {
                literalBegin = i - 1;
                if (literalEnd - literalBegin == kMaxPacket)
                    closeLiterals();
            }
        }
        runEnd = runBegin;
    }
    closeLiterals();
}

}  // namespace

size_t AppleRleBound(size_t length)
{
    const size_t controls = length / kMaxPacket + (length % kMaxPacket != 0);
    return length > std::numeric_limits<size_t>::max() - controls ? 0 : length + controls;
}

bool AppleRleCompress(const unsigned char* data, size_t length, std::vector<unsigned char>& out)
{
    out.clear();
    if (length == 0)
        return true;
    const size_t bound = AppleRleBound(length);
    if (data == nullptr || bound == 0)
        return false;
    try {
        std::vector<Packet> packets;
        collectPackets(data, length, packets);
        out.reserve(bound);
        for (auto packet = packets.rbegin(); packet != packets.rend(); ++packet) {
            if (packet->repeat) {
                out.push_back(static_cast<unsigned char>(packet->count + kRepeatBias));
                out.push_back(data[packet->begin]);
            } else {
                out.push_back(static_cast<unsigned char>(packet->count - 1));
                out.insert(out.end(), data + packet->begin, data + packet->begin + packet->count);
            }
        }
    } catch (const std::bad_alloc&) {
        out.clear();
        return false;
    }
    // The bound is what callers allocate for; passing it would be a fault of the packet choice.
    if (out.size() > bound) {
        out.clear();
        return false;
    }
    return true;
}
