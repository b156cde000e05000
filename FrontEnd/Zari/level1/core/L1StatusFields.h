// What the Level 1 window's status bar shows without widgets: its six fields in the bar's order
// (message, "ETB", "SSR", "TPP", mail, position) with their control ids, colours and looks.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "FrontEnd/Zari/core/StatusFields.h"

// The fields' texts and colours (0x00RRGGBB) as last set.
using CL1StatusFields = tvl::core::CStatusFields<6>;

enum class L1StatusField : std::size_t { Message, Etb, Ssr, Tpp, Mail, Position };
inline constexpr int kL1StatusIds[CL1StatusFields::kCount] = {1264, 1001, 1002, 1006, 1265, 1181};
// The field of a control id; -1 for an id the bar does not have.
int L1StatusFieldOf(int id);

// The bar's own ground and text, which every field starts with.
inline constexpr std::uint32_t kL1StatusBack = 0x2D2D2D, kL1StatusFore = 0xE6E6E6;

// The mail mark: "M" white on blue while mail waits (in the blink's on phase), else nothing on the
// bar's ground.
tvl::core::StatusField L1MailLook(bool on);
