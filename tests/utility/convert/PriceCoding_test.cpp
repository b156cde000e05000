// Integer price coding: the worked examples, a round trip on every code's grid, negative prices,
// the out-of-range value, codes without a packed form, and the lowering of decimal codes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "utility/convert/PriceCoding.h"

namespace {

TEST(EncodePrice, Examples) {
  struct Case {
    double price;
    int code;
    std::int32_t packed;
  };
  const Case cases[] = {
      {10.5, 0, 2688},     {10.999, 0, 2815},  {10.5, 5, 2688},   {10.5, 8, 2688},   {3.25, 1, 208},
      {12.9999, 9, 13},    {12.5, 9, 12},      {12.5, 10, 12},    {1.2345, 14, 12345}, {-1.5, 11, -15},
      {0.0, 11, 0},        {0.0, 19, 0},       {2.5, 19, INT32_MIN},
      {1.0, 19, 1000000000}, {0.1, 11, 1},    {1e10, 10, INT32_MIN}, {-1e10, 10, INT32_MIN},
      {1e12, 14, INT32_MIN},
  };
  for (const Case& c : cases) EXPECT_EQ(EncodePrice(c.price, c.code), c.packed) << c.price << " code " << c.code;
}

TEST(EncodePrice, DecimalGridAbsorbsRepresentationError) {
  // These products fall just below the grid step in doubles (0.29 * 100 is 28.999999999999996);
  // the code still packs the exact step.
  struct Case {
    double price;
    int code;
    double scale;
    std::int32_t packed;
  };
  const Case cases[] = {{0.29, 12, 100.0, 29}, {1.15, 12, 100.0, 115}, {0.0029, 14, 10000.0, 29}, {0.0003, 14, 10000.0, 3}};
  for (const Case& c : cases) {
    ASSERT_LT(c.price * c.scale, static_cast<double>(c.packed));
    EXPECT_EQ(EncodePrice(c.price, c.code), c.packed) << c.price;
  }
  EXPECT_EQ(EncodePrice(1.2345, 14), 12345);
}

TEST(DecodePrice, Examples) {
  EXPECT_DOUBLE_EQ(DecodePrice(2688, 0), 10.5);
  EXPECT_DOUBLE_EQ(DecodePrice(2815, 0), 10.99609375);
  EXPECT_DOUBLE_EQ(DecodePrice(208, 1), 3.25);
  EXPECT_DOUBLE_EQ(DecodePrice(13, 9), 13.0);
  EXPECT_DOUBLE_EQ(DecodePrice(12345, 14), 1.2345);
  EXPECT_DOUBLE_EQ(DecodePrice(-15, 11), -1.5);
  EXPECT_DOUBLE_EQ(DecodePrice(-256, 0), -1.0);  // arithmetic shift keeps the sign
}

TEST(PriceCoding, CodesWithoutPackedFormGiveZero) {
  for (int code : {2, 3, 4, -1, 20, INT32_MIN, INT32_MAX}) {
    EXPECT_EQ(EncodePrice(10.5, code), 0) << code;
    EXPECT_EQ(DecodePrice(2688, code), 0.0) << code;
  }
}

// For every code, prices on its grid (0 and above) come back exactly.
TEST(PriceCoding, RoundTripOnEveryGrid) {
  for (int code : {0, 1, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}) {
    SCOPED_TRACE(code);
    double unit = 1.0;
    if (code == 1) unit = 1.0 / 64;
    else if (code == 0 || (code >= 5 && code <= 8)) unit = 1.0 / 256;
    else if (code >= 11) unit = std::pow(10.0, -(code - 10));
    const double maxSteps = code >= 9 ? 2147483647.0 : (code == 1 ? 33554431.0 * 64 : 8388607.0 * 256);
    for (double steps : {0.0, 1.0, 7.0, 255.0, 256.0, 12345.0, 999999.0, 2147483.0, maxSteps}) {
      const double price = steps * unit;
      const std::int32_t packed = EncodePrice(price, code);
      EXPECT_NEAR(DecodePrice(packed, code), price, unit * 1e-6) << price;
    }
  }
}

// The binary codes must pack a negative price so that it decodes back to itself.
TEST(PriceCoding, NegativeBinaryPricesRoundTrip) {
  struct Case {
    double price;
    int code;
  };
  const Case cases[] = {{-1.5, 0}, {-0.00390625, 0}, {-10.25, 5}, {-8388607.0, 8}, {-3.25, 1}, {-0.015625, 1}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(DecodePrice(EncodePrice(c.price, c.code), c.code), c.price) << c.price << " code " << c.code;
  }
  EXPECT_EQ(EncodePrice(-1.5, 0), -384);
  // Off the grid, a negative price goes to the step nearer zero, as a positive one does.
  EXPECT_DOUBLE_EQ(DecodePrice(EncodePrice(-10.999, 0), 0), -10.99609375);
}

TEST(EncodePrice, NotANumberIsOutOfRange) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(EncodePrice(nan, 14), INT32_MIN);
  EXPECT_EQ(EncodePrice(nan, 9), INT32_MIN);
  EXPECT_EQ(EncodePrice(nan, 0), INT32_MIN);
  EXPECT_EQ(EncodePrice(std::numeric_limits<double>::infinity(), 1), INT32_MIN);
}

TEST(AdjustPriceDisplay, Cases) {
  struct Case {
    double price;
    int code;
    int adjusted;
  };
  const Case cases[] = {
      {30.0, 19, 17},  {-30.0, 19, 17}, {1e12, 14, 10},  {1e12, 9, 9},   {1e12, 0, 0},    {214.7483647, 17, 17},
      {214.7483648, 17, 16}, {1.0, 14, 14}, {0.0, 19, 19}, {1.0, 25, 19},  {0.0, 400, 400}, {1.0, INT32_MAX, 19},
      {std::numeric_limits<double>::infinity(), 14, 10},
  };
  for (const Case& c : cases) {
    int code = c.code;
    AdjustPriceDisplay(c.price, code);
    EXPECT_EQ(code, c.adjusted) << c.price << " from " << c.code;
  }
}

}  // namespace
