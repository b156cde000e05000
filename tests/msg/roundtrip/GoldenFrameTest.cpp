// Golden frames decoded and encoded again: each frame of GoldenFrames.txt must come back byte for
// byte, and every text frame of the fuzz seed corpora must reach a fixed point after one re-encode.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/msg/roundtrip/RoundTripRegistry.h"

namespace {

std::string Unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 3 < text.size() && text[i + 1] == 'x') {
            out += static_cast<char>(std::strtoul(text.substr(i + 2, 2).c_str(), nullptr, 16));
            i += 3;
        } else {
            out += text[i];
        }
    }
    return out;
}

const tvlrt::ClassEntry* FindClass(const std::string& name) {
    for (const auto& c : tvlrt::Registry())
        if (name == c.name)
            return &c;
    return nullptr;
}

int FrameType(const std::string& frame) {
    CBaseMsg base;
    return BaseMsgFromFrame(frame, base) ? base.MsgType : -1;
}

TEST(GoldenFrames, EncodeAgainByteForByte) {
    std::ifstream in(TVL_RT_GOLDEN_FILE);
    ASSERT_TRUE(in) << TVL_RT_GOLDEN_FILE;
    std::string line;
    int checked = 0, skipped = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::size_t sp = line.find(' ');
        ASSERT_NE(sp, std::string::npos) << line;
        const std::string name = line.substr(0, sp);
        const std::string frame = Unescape(line.substr(sp + 1));
        const tvlrt::ClassEntry* c = FindClass(name);
        if (c == nullptr) { // its family is not built
            ++skipped;
            continue;
        }
        ASSERT_TRUE(c->isMessage) << name;
        std::string out;
        EXPECT_TRUE(c->reencode(frame, out)) << name << " did not decode " << line;
        EXPECT_EQ(tvlrt::Escape(out), tvlrt::Escape(frame)) << name;
        ++checked;
    }
    EXPECT_GT(checked, 0);
    std::printf("golden frames: %d checked, %d of families not built\n", checked, skipped);
}

// The seeds are hand-written too (lenient spellings, unknown tags, malformed items), so they are
// not byte-exact; what a class decodes from one must encode to a frame it reads back unchanged.
TEST(GoldenFrames, CorpusFramesReachAFixedPoint) {
    namespace fs = std::filesystem;
    int checked = 0;
    std::error_code ec;
    for (const auto& dir : fs::directory_iterator(TVL_RT_CORPUS_DIR, ec)) {
        if (!dir.is_directory() || dir.path().filename().string().rfind("fuzz_msg_", 0) != 0)
            continue;
        for (const auto& file : fs::directory_iterator(dir.path())) {
            std::ifstream in(file.path(), std::ios::binary);
            std::string frame((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (frame.empty() || frame[0] != '1')
                continue;
            const int type = FrameType(frame);
            for (const auto& c : tvlrt::Registry()) {
                if (!c.isMessage || c.msgType != type)
                    continue;
                std::string once, twice;
                if (!c.reencode(frame, once))
                    continue; // refused input: nothing to compare
                EXPECT_TRUE(c.reencode(once, twice)) << c.name << " refused its own frame from " << file.path();
                EXPECT_EQ(tvlrt::Escape(twice), tvlrt::Escape(once)) << c.name << " from " << file.path();
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 0);
    std::printf("corpus frames: %d decodes re-encoded twice\n", checked);
}

// Maintenance aid: TVL_RT_CANDIDATES=<file of escaped frames, one a line> prints each frame a
// registered class reproduces exactly as a GoldenFrames.txt line, and the others commented out.
TEST(GoldenFrames, ClassifyCandidates) {
    const char* path = std::getenv("TVL_RT_CANDIDATES");
    if (path == nullptr)
        GTEST_SKIP() << "set TVL_RT_CANDIDATES to classify frames for GoldenFrames.txt";
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const std::string frame = Unescape(line);
        const int type = FrameType(frame);
        std::string found;
        for (const auto& c : tvlrt::Registry()) {
            std::string out;
            if (c.isMessage && c.msgType == type && c.reencode(frame, out) && out == frame) {
                found = c.name;
                break;
            }
        }
        std::printf("%s %s\n", found.empty() ? "# none" : found.c_str(), line.c_str());
    }
}

} // namespace
