#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace eng {

// 16-bit PCM, interleaved when stereo.
struct Pcm {
    std::vector<int16_t> samples;
    int channels = 1;
    int rate = 22050;
    size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
};

// Reads a RIFF WAVE of 16-bit integer PCM (the sound cooker's effects).
// False with a reason in `error` for anything else.
bool parseWav(const std::vector<uint8_t>& bytes, Pcm& out, std::string& error);
// The whole file at once (the cooker).
bool writeWav(const std::string& path, const Pcm& pcm);

// Writes a 32-bit float WAVE a block at a time (the loopback mix, so a test
// sees peaks past full scale); the header's sizes are set at close().
class WavStream {
public:
    WavStream() = default;
    ~WavStream() { close(); }
    WavStream(const WavStream&) = delete;
    WavStream& operator=(const WavStream&) = delete;
    bool open(const std::string& path, int channels, int rate);
    void write(const float* samples, size_t frames);
    void close();
    bool isOpen() const { return _file != nullptr; }

private:
    std::FILE* _file = nullptr;
    int _channels = 0;
    int _rate = 0;
    uint64_t _frames = 0;
};

} // namespace eng
