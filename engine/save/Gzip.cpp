#include "engine/save/Gzip.h"

#include <zlib.h>

#include <climits>

namespace engine {
namespace {

constexpr int GZIP_WINDOW_BITS = 15 + 16; // 16 selects the gzip wrapper
constexpr size_t CHUNK_BYTES = 16 * 1024;

std::string ZlibError(const z_stream& stream, int code) {
    if (stream.msg)
        return stream.msg;
    return "zlib error " + std::to_string(code);
}

} // namespace

bool Gzip::Compress(std::string_view input, std::string& output, std::string& error) {
    if (input.size() > UINT_MAX) {
        error = "input too large";
        return false;
    }
    z_stream stream{};
    int code =
        deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, 8, Z_DEFAULT_STRATEGY);
    if (code != Z_OK) {
        error = ZlibError(stream, code);
        return false;
    }
    output.resize(deflateBound(&stream, static_cast<uLong>(input.size())));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    code = deflate(&stream, Z_FINISH);
    const size_t produced = stream.total_out;
    deflateEnd(&stream);
    if (code != Z_STREAM_END) {
        error = ZlibError(stream, code);
        output.clear();
        return false;
    }
    output.resize(produced);
    return true;
}

bool Gzip::Decompress(std::string_view input, std::string& output, std::string& error) {
    if (input.size() > UINT_MAX) {
        error = "input too large";
        return false;
    }
    output.clear();
    z_stream stream{};
    int code = inflateInit2(&stream, GZIP_WINDOW_BITS);
    if (code != Z_OK) {
        error = ZlibError(stream, code);
        return false;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());
    char chunk[CHUNK_BYTES];
    do {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof(chunk);
        code = inflate(&stream, Z_NO_FLUSH);
        if (code != Z_OK && code != Z_STREAM_END) {
            // Z_BUF_ERROR with no input left means the stream stopped early.
            error = code == Z_BUF_ERROR ? std::string("stream truncated") : ZlibError(stream, code);
            break;
        }
        output.append(chunk, sizeof(chunk) - stream.avail_out);
        if (output.size() > MAX_INFLATED_BYTES) {
            error = "data too large";
            code = Z_DATA_ERROR;
            break;
        }
        if (code == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            error = "stream truncated";
            code = Z_BUF_ERROR;
            break;
        }
    } while (code != Z_STREAM_END);
    const bool trailing = code == Z_STREAM_END && stream.avail_in != 0;
    inflateEnd(&stream);
    if (code != Z_STREAM_END) {
        output.clear();
        return false;
    }
    if (trailing) {
        error = "bytes after the end of the stream";
        output.clear();
        return false;
    }
    return true;
}

} // namespace engine
