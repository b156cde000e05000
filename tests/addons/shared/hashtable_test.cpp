// The hash table's bucket order, errors, growth, case folding and slot reuse.
#include "addons/shared/HashTable.h"

#include "addons/shared/AddonError.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tvl::addons;

namespace {
// Returns 0 when fn throws nothing, so a comparison with an error number also fails when the
// expected error never came. Only AddonError is caught; another exception leaves the helper and
// fails the test.
int ErrorOf(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const AddonError& e) {
        return e.Number();
    }
    return 0;
}
// Filters Keys() without sorting, so the result keeps the table's own order and the order of the
// keys argument plays no part.
std::vector<std::string> InBucketOrder(const HashTable& t, std::initializer_list<const char*> keys) {
    std::vector<std::string> all = t.Keys(), out;
    for (const auto& k : all)
        if (std::find_if(keys.begin(), keys.end(), [&](const char* x) { return k == x; }) != keys.end())
            out.push_back(k);
    return out;
}
} // namespace

TEST(HashTable, AbAndAbcShareBucket577InInsertionOrder) {
    // 'A' + 256 * 'B' is 65 + 16896 = 16961, which leaves 577 when divided by 1024. The term for
    // 'C' is a multiple of 65536, hence of 1024, so "ABC" lands in the same bucket.
    EXPECT_EQ(HashTable::Hash("AB"), 'A' + 256u * 'B');
    EXPECT_EQ(HashTable::Hash("ABC"), 'A' + 256u * 'B' + 65536u * 'C');
    HashTable t;
    t.Add("ZZZZZ", 1);
    t.Add("AB", 2);
    t.Add("ABC", 3);
    EXPECT_EQ(t.BucketOf("AB"), 577);
    EXPECT_EQ(t.BucketOf("ABC"), 577);
    EXPECT_EQ(InBucketOrder(t, {"AB", "ABC"}), (std::vector<std::string>{"AB", "ABC"}));
    // Removing the first and adding it again puts it after the second.
    t.Remove("AB");
    t.Add("AB", 4);
    EXPECT_EQ(InBucketOrder(t, {"AB", "ABC"}), (std::vector<std::string>{"ABC", "AB"}));
    const auto values = t.Values();
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(std::any_cast<int>(t.Item("AB")), 4);
}

TEST(HashTable, ErrorsLeaveTheTableAsItWas) {
    HashTable t;
    t.Add("IBM", std::string("first"));
    EXPECT_EQ(ErrorOf([&] { t.Add("IBM", std::string("second")); }), kErrKeyExists);
    EXPECT_EQ(std::any_cast<std::string>(t.Item("IBM")), "first");
    EXPECT_EQ(ErrorOf([&] { t.Remove("MSFT"); }), kErrInvalidArgument);
    for (auto op : std::initializer_list<std::function<void()>>{
             [&] { t.Add("", 1); }, [&] { (void)t.Exists(""); }, [&] { (void)t.Item(""); },
             [&] { t.SetItem("", 1); }, [&] { t.Remove(""); }})
        EXPECT_EQ(ErrorOf(op), kErrHashTable);
    // The case rule cannot be switched on while "IBM" is stored; the case test below does it on an
    // empty table.
    EXPECT_EQ(ErrorOf([&] { t.SetIgnoreCase(true); }), kErrHashTable);
    EXPECT_EQ(t.Count(), 1);
    // A missing key reads empty and adds nothing; a write adds it.
    EXPECT_FALSE(t.Item("MSFT").has_value());
    EXPECT_FALSE(t.Exists("MSFT"));
    EXPECT_EQ(t.Count(), 1);
    t.SetItem("MSFT", 2.5);
    EXPECT_EQ(t.Count(), 2);
    auto shared = std::make_shared<int>(7);
    t.SetItem("REF", shared);
    // Equal addresses show that the table hands back the same shared object, not a copy of the 7.
    EXPECT_EQ(std::any_cast<std::shared_ptr<int>>(t.Item("REF")).get(), shared.get());
}

TEST(HashTable, IgnoreCaseFoldsKeysToUpperCase) {
    HashTable t;
    t.SetIgnoreCase(true);
    t.Add("abc", 1);
    EXPECT_TRUE(t.Exists("ABC"));
    EXPECT_EQ(ErrorOf([&] { t.Add("ABC", 2); }), kErrKeyExists);
    EXPECT_EQ(t.Keys(), (std::vector<std::string>{"ABC"}));
}

TEST(HashTable, GrowsByAChunkAtItem2049AndEmptiesOnSetSize) {
    HashTable t;
    // 2049 slots take 2048 items; item 2049 is the one that adds a chunk of 1024, giving 3073.
    EXPECT_EQ(t.SlotCapacity(), 2049u);
    for (int i = 1; i <= 2048; ++i)
        t.Add("K" + std::to_string(i), i);
    EXPECT_EQ(t.SlotCapacity(), 2049u);
    t.Add("K2049", 2049);
    EXPECT_EQ(t.SlotCapacity(), 2049u + 1024u);
    EXPECT_EQ(t.Count(), 2049);
    EXPECT_EQ(t.Keys().size(), 2049u);
    t.RemoveAll();
    EXPECT_EQ(t.Count(), 0);
    EXPECT_FALSE(t.Exists("K1"));
    // Only the 16 is taken as given: after the 0 and the -1 the list size reads 2048 and the chunk
    // 1024.
    t.SetSize(16, 0, -1);
    EXPECT_EQ(t.BucketCount(), 16);
    EXPECT_EQ(t.ListSize(), 2048);
    EXPECT_EQ(t.ChunkSize(), 1024);
}

TEST(HashTable, AKeyWithAHighByteInItsLastWordStillHasABucket) {
    HashTable t;
    const std::string key = std::string("ABC") + char(0x90);
    // The byte 0x90 sets the top bit of the 32-bit hash. Read as signed, such a hash is negative
    // and its remainder could be too, so the bucket is checked against both ends, 0 and 1023.
    EXPECT_GT(HashTable::Hash(key), 0x7FFFFFFFu);
    t.Add(key, 1);
    EXPECT_GE(t.BucketOf(key), 0);
    EXPECT_LT(t.BucketOf(key), 1024);
    EXPECT_TRUE(t.Exists(key));
    t.Remove(key);
    EXPECT_EQ(t.Count(), 0);
}
