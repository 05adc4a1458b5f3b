"""Reads the float WAV that `--audio-out` writes and measures it, for the
listening tests of tests/app."""
import array
import math
import struct


class Mix:
    def __init__(self, path):
        with open(path, "rb") as f:
            data = f.read()
        assert data[:4] == b"RIFF" and data[8:12] == b"WAVE", "not a WAVE file"
        fmt, channels, rate = struct.unpack_from("<HHI", data, 20)
        bits = struct.unpack_from("<H", data, 34)[0]
        assert fmt == 3 and bits == 32, "not 32-bit float"
        size = struct.unpack_from("<I", data, 40)[0]
        samples = array.array("f")
        samples.frombytes(data[44:44 + size])
        self.rate, self.channels = rate, channels
        # Mono by the louder channel of each frame: enough for levels.
        self.left = samples[0::channels]
        self.right = samples[1::channels] if channels > 1 else self.left

    def seconds(self):
        return len(self.left) / self.rate

    def window(self, start, end):
        a = max(0, int(start * self.rate))
        b = min(len(self.left), int(end * self.rate))
        return a, b

    def peak(self, start, end):
        a, b = self.window(start, end)
        if b <= a:
            return 0.0
        return max(max(map(abs, self.left[a:b])), max(map(abs, self.right[a:b])))

    def rms(self, start, end):
        a, b = self.window(start, end)
        if b <= a:
            return 0.0
        total = sum(x * x for x in self.left[a:b]) + sum(x * x for x in self.right[a:b])
        return math.sqrt(total / (2 * (b - a)))
