/*
 * Packs and unpacks gzip data through zlib with one pair of loops, Deflate and Inflate, for both
 * memory and streams. A Source supplies input pieces until it returns an empty span, and a Sink
 * takes each block of output. The four public functions choose the source and sink, run the loop
 * inside Guarded, and report its text as the result's Error, where an empty text means success.
 */
#include "platform/compress/gzip.h"

#include <zlib.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <istream>
#include <ostream>

#include "platform/log/log.h"

namespace platform::compress {

namespace {

constexpr int GzipWindowBits = 15 + 16;  // 32 KiB window, gzip wrapper
// Size of a stream read and of the output block that both loops keep on the stack.
constexpr size_t ChunkSize = 64 * 1024;
// zlib counts in uInt; big buffers are fed in slices of this size.
constexpr size_t MaxSlice = 1u << 30;

// Hands out the input in slices; an empty span means the input has ended.
using Source = std::function<std::span<const uint8_t>()>;
// Takes output; false means the output could not be written.
using Sink = std::function<bool(const uint8_t*, size_t)>;

// The lambda keeps what is left of the span and shortens it on each call. An input of 2.5 GiB
// arrives as slices of 1, 1 and 0.5 GiB, then an empty one.
Source SpanSource(std::span<const uint8_t> data) {
    return [data]() mutable {
        const auto slice = data.first(std::min(data.size(), MaxSlice));
        data = data.subspan(slice.size());
        return slice;
    };
}

// The span returned points into `buffer`, which the next call overwrites, so a loop must use up
// one piece before it asks for another. `buffer` and `readFailed` belong to the caller and must
// outlive the source.
Source StreamSource(std::istream& in, std::vector<uint8_t>& buffer, bool& readFailed) {
    buffer.resize(ChunkSize);
    return [&in, &buffer, &readFailed]() -> std::span<const uint8_t> {
        // A short last read leaves the stream in a failed state, so the following call ends the
        // input here.
        if (!in) return {};
        in.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(buffer.size()));
        if (in.bad()) readFailed = true;
        return {buffer.data(), static_cast<size_t>(in.gcount())};
    };
}

Sink StreamSink(std::ostream& out) {
    return [&out](const uint8_t* data, size_t size) {
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        return static_cast<bool>(out);
    };
}

std::string ZlibText(const z_stream& zs, int code) {
    return Str(zs.msg ? zs.msg : "zlib error", " (", code, ")");
}

std::string Deflate(const Source& source, const Sink& sink, size_t& written) {
    z_stream zs{};
    if (const int rc = deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, GzipWindowBits, 8, Z_DEFAULT_STRATEGY);
        rc != Z_OK) {
        return Str("gzip: cannot start compressing: ", ZlibText(zs, rc));
    }
    // Declared only after a successful init, so zlib's memory is released on every later way out,
    // an exception from the source or sink included.
    struct End {
        z_stream& S;
        ~End() { deflateEnd(&S); }
    } end{zs};

    uint8_t out[ChunkSize];
    bool finished = false;
    while (!finished) {
        const std::span<const uint8_t> slice = source();
        // An empty slice is the end of input, and Z_FINISH then makes zlib write out what it holds
        // plus the gzip trailer. Empty input therefore still gives a complete gzip member.
        const int flush = slice.empty() ? Z_FINISH : Z_NO_FLUSH;
        zs.next_in = const_cast<Bytef*>(slice.data());
        zs.avail_in = static_cast<uInt>(slice.size());
        int rc = Z_OK;
        do {
            zs.next_out = out;
            zs.avail_out = ChunkSize;
            rc = deflate(&zs, flush);
            // Z_BUF_ERROR is let through: it comes when the previous call exactly filled the block
            // and nothing was left to do.
            if (rc == Z_STREAM_ERROR) return Str("gzip: compression failed: ", ZlibText(zs, rc));
            const size_t produced = ChunkSize - zs.avail_out;
            if (produced > 0 && !sink(out, produced)) return "gzip: cannot write the output";
            written += produced;
        } while (zs.avail_out == 0);
        // A full block means more output may be waiting, so the inner loop repeats until zlib
        // leaves room; by then the slice is used up and the next may be fetched.
        finished = rc == Z_STREAM_END;
    }
    return {};
}

// Success is returned from one place only: the input has ended and the last member was complete.
// `written` must start no higher than `maxOutput`, and through the reference it stays correct for
// the caller after a failure.
std::string Inflate(const Source& source, const Sink& sink, size_t maxOutput, size_t& written) {
    z_stream zs{};
    if (const int rc = inflateInit2(&zs, GzipWindowBits); rc != Z_OK) {
        return Str("gzip: cannot start decompressing: ", ZlibText(zs, rc));
    }
    struct End {
        z_stream& S;
        ~End() { inflateEnd(&S); }
    } end{zs};

    uint8_t out[ChunkSize];
    bool ended = false;       // the source has no more input
    bool memberDone = false;  // the last member ended; more input must be another member
    bool anyInput = false;
    while (true) {
        // Refills only when zlib has consumed everything, since zs.next_in still points into the
        // source's buffer until then.
        if (zs.avail_in == 0 && !ended) {
            const std::span<const uint8_t> slice = source();
            ended = slice.empty();
            anyInput = anyInput || !slice.empty();
            zs.next_in = const_cast<Bytef*>(slice.data());
            zs.avail_in = static_cast<uInt>(slice.size());
        }
        if (memberDone) {
            if (zs.avail_in == 0) {
                if (ended) return {};
                continue;
            }
            // 0x1f is the first byte of a gzip header. Only this byte is tested, as the next may
            // lie in a later slice; a header that goes wrong further on is reported by inflate as
            // corrupt data.
            if (zs.next_in[0] != 0x1f) return "gzip: trailing data after the compressed stream";
            // Prepares for a new header while keeping the unread input, which already holds the
            // start of the next member.
            inflateReset(&zs);
            memberDone = false;
        }
        zs.next_out = out;
        zs.avail_out = ChunkSize;
        const int rc = inflate(&zs, Z_NO_FLUSH);
        const size_t produced = ChunkSize - zs.avail_out;
        if (produced > 0) {
            // Subtracting avoids an overflowing sum, and `written` never passes the cap, so the
            // difference cannot wrap. With a cap of 100000 and 65536 written, a block of 40000
            // exceeds the 34464 left and is refused before reaching the sink. Output of exactly
            // the cap passes.
            if (produced > maxOutput - written) {
                return Str("gzip: output exceeds the limit of ", maxOutput, " bytes");
            }
            if (!sink(out, produced)) return "gzip: cannot write the output";
            written += produced;
        }
        switch (rc) {
            case Z_OK:
                break;
            case Z_STREAM_END:
                memberDone = true;
                break;
            case Z_BUF_ERROR:  // no progress: zlib needs input we do not have
                // With input still to come, the loop simply fetches more. Once it has ended, the
                // member can never be completed.
                if (ended && zs.avail_in == 0) {
                    return anyInput ? "gzip: the data is truncated" : "gzip: the input is empty";
                }
                break;
            case Z_MEM_ERROR:
                return "gzip: out of memory";
            default:
                return Str("gzip: corrupt data: ", ZlibText(zs, rc));
        }
    }
}

template <class Fn>
std::string Guarded(Fn&& fn) {
    // Growing a result buffer can throw, and so can a stream set to raise exceptions; either
    // becomes an error text.
    try {
        return fn();
    } catch (const std::exception& e) {
        return Str("gzip: ", e.what());
    } catch (...) {
        return "gzip: unknown failure";
    }
}

}  // namespace

BytesResult Compress(std::span<const uint8_t> data) {
    BytesResult result;
    size_t written = 0;
    result.Error = Guarded([&] {
        return Deflate(SpanSource(data), [&](const uint8_t* p, size_t n) {
            result.Data.insert(result.Data.end(), p, p + n);
            return true;
        }, written);
    });
    if (!result.Ok()) result.Data.clear();
    return result;
}

BytesResult Decompress(std::span<const uint8_t> data, size_t maxOutput) {
    BytesResult result;
    size_t written = 0;
    result.Error = Guarded([&] {
        return Inflate(SpanSource(data), [&](const uint8_t* p, size_t n) {
            result.Data.insert(result.Data.end(), p, p + n);
            return true;
        }, maxOutput, written);
    });
    // Drops the blocks unpacked before the failure, so a failed result carries no partial data.
    if (!result.Ok()) result.Data.clear();
    return result;
}

StreamResult CompressTo(std::istream& in, std::ostream& out) {
    StreamResult result;
    std::vector<uint8_t> buffer;
    bool readFailed = false;
    result.Error = Guarded([&] { return Deflate(StreamSource(in, buffer, readFailed), StreamSink(out), result.BytesWritten); });
    // A read failure looks like the end of input to Deflate, which then finishes normally; the
    // flag turns that into an error. An error already reported is kept.
    if (result.Ok() && readFailed) result.Error = "gzip: cannot read the input";
    return result;
}

StreamResult DecompressTo(std::istream& in, std::ostream& out, size_t maxOutput) {
    StreamResult result;
    std::vector<uint8_t> buffer;
    bool readFailed = false;
    result.Error = Guarded(
        [&] { return Inflate(StreamSource(in, buffer, readFailed), StreamSink(out), maxOutput, result.BytesWritten); });
    // Replaces any earlier error, because input cut short by a failed read would otherwise be
    // reported as truncated data.
    if (readFailed) result.Error = "gzip: cannot read the input";
    return result;
}

}  // namespace platform::compress
