// Seeds for runs without -s: each source in turn, and the fallback when the system gives
// none. Two seeds drawn one after the other must differ whatever the source, since runs
// started together must not print the same puzzle.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "generator/generator.h"

namespace {

// A file holding `bytes`, removed when the test ends.
class TemporaryFile {
   public:
    explicit TemporaryFile(const std::string& bytes) {
        const int fd = mkstemp(path_);
        if (fd >= 0) {
            EXPECT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
            close(fd);
        }
    }
    ~TemporaryFile() { unlink(path_); }
    const char* path() const { return path_; }

   private:
    char path_[32] = "/tmp/nonet-seed-XXXXXX";
};

TEST(FreshSeed, TwoSeedsDifferWhateverTheSource) {
    const struct {
        const char* why;
        SeedSources sources;
    } cases[] = {
        {"the system call", {true, nullptr}},
        {"the device", {false, "/dev/urandom"}},
        {"no device: the process", {false, "/nonexistent/urandom"}},
        {"no source at all: the process", {false, nullptr}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_NE(freshSeedFrom(c.sources), freshSeedFrom(c.sources));
    }
    EXPECT_NE(freshSeed(), freshSeed());
}

// The device's first bytes are the seed, as they stand in memory; a device that ends
// before a whole seed is no source.
TEST(FreshSeed, ReadsTheDevicesFirstBytesAndFallsBackWhenItIsShort) {
    const unsigned expected = 0x12345678u;
    std::string bytes(sizeof expected, '\0');
    std::memcpy(bytes.data(), &expected, sizeof expected);
    const TemporaryFile device(bytes + "more bytes after the seed");
    EXPECT_EQ(freshSeedFrom({false, device.path()}), expected);

    const TemporaryFile shortDevice(bytes.substr(0, 2));
    const unsigned first = freshSeedFrom({false, shortDevice.path()});
    EXPECT_NE(freshSeedFrom({false, shortDevice.path()}), first) << "a short device gave the same seed twice";
}

}  // namespace
