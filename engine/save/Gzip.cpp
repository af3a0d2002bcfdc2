/*
 * Converts whole in-memory buffers to and from gzip using zlib, returning either the finished
 * bytes or a Problem. Compression makes one deflate call into a buffer sized in advance, while
 * decompression loops over a fixed chunk because the output size is not known. Both directions
 * reject input longer than zlib's 32-bit counters can describe, and both end the zlib stream
 * before they return a result.
 */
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

Result<std::string> Gzip::Compress(std::string_view input) {
    if (input.size() > UINT_MAX)
        return Problem("input too large");
    z_stream stream{};
    int code =
        deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GZIP_WINDOW_BITS, 8, Z_DEFAULT_STRATEGY);
    if (code != Z_OK)
        return Problem(ZlibError(stream, code));
    // deflateBound gives the worst-case size for this input and these settings, which is what
    // allows the single Z_FINISH call below to reach Z_STREAM_END.
    std::string output(deflateBound(&stream, static_cast<uLong>(input.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());
    stream.next_out = reinterpret_cast<Bytef*>(output.data());
    stream.avail_out = static_cast<uInt>(output.size());
    code = deflate(&stream, Z_FINISH);
    // The length and the error text are taken while the stream is open, because deflateEnd
    // releases its state.
    const size_t produced = stream.total_out;
    std::string failure = code == Z_STREAM_END ? std::string() : ZlibError(stream, code);
    deflateEnd(&stream);
    if (code != Z_STREAM_END)
        return Problem(std::move(failure));
    output.resize(produced);
    return output;
}

Result<std::string> Gzip::Decompress(std::string_view input) {
    if (input.size() > UINT_MAX)
        return Problem("input too large");
    z_stream stream{};
    int code = inflateInit2(&stream, GZIP_WINDOW_BITS);
    if (code != Z_OK)
        return Problem(ZlibError(stream, code));
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    std::string error;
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
        // Checked after each chunk, so the output passes the limit by at most one chunk (16 KiB)
        // before the loop stops. Setting the code matters: the last chunk may have come with
        // Z_STREAM_END, which would otherwise count as success below.
        if (output.size() > MAX_INFLATED_BYTES) {
            error = "data too large";
            code = Z_DATA_ERROR;
            break;
        }
        // Input used up with room left in the chunk means no more output is pending. A completely
        // filled chunk proves nothing, so the loop then calls inflate once more.
        if (code == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) {
            error = "stream truncated";
            code = Z_BUF_ERROR;
            break;
        }
    } while (code != Z_STREAM_END);
    // inflate stops at the end of the first gzip member, so a second member appended to it also
    // counts as trailing bytes.
    const bool trailing = code == Z_STREAM_END && stream.avail_in != 0;
    inflateEnd(&stream);
    if (code != Z_STREAM_END)
        return Problem(std::move(error));
    if (trailing)
        return Problem("bytes after the end of the stream");
    return output;
}

} // namespace engine
