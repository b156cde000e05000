// Folding of message types into the group types of the subscription registry.
// One switch keeps the three group memberships side by side.
#include "utility/enums/GroupedMsgType.h"

MsgTypes GetGroupedMsgType(MsgTypes type) noexcept {
  switch (type) {
    case MsgTypes::OrderMsg:
    case MsgTypes::RoutingRqstMsg:
    case MsgTypes::TradeRecordRqstMsg:
    case MsgTypes::OrderRecordRqstMsg:
    case MsgTypes::TradeMaintRqstMsg:
    case MsgTypes::OrderMaintRqstMsg:
    case MsgTypes::OpeningPositionMaintRqstMsg:
    case MsgTypes::ConversionMaintRqstMsg:
    case MsgTypes::BulletMaintRqstMsg:
    case MsgTypes::OrderQueryRqstMsg:
    case MsgTypes::TradeQueryRqstMsg:
    case MsgTypes::TradeAllocRqstMsg:
    case MsgTypes::OcoMaintRqstMsg:
    case MsgTypes::EtbInfoRqstMsg:
      return MsgTypes::AcctServiceGroupMsg;

    case MsgTypes::LoginMsg:
    case MsgTypes::AcctListRqstMsg:
    case MsgTypes::OrderListRqstMsg:
    case MsgTypes::TradeListRqstMsg:
    case MsgTypes::LogListRqstMsg:
    case MsgTypes::DestListRqstMsg:
    case MsgTypes::PositionRqstMsg:
    case MsgTypes::AcctRqstMsg:
    case MsgTypes::MailListRqstMsg:
    case MsgTypes::LoginStatusMsg:
    case MsgTypes::LoginStatusMaintMsg:
    case MsgTypes::HtbMaintRqstMsg:
    case MsgTypes::AcctAllocListRqstMsg:
    case MsgTypes::CommListRqstMsg:
    case MsgTypes::BasketOrderMsg:
    case MsgTypes::BasketListRqstMsg:
    case MsgTypes::BasketOrderListRqstMsg:
    case MsgTypes::MarginTierRqstMsg:
      return MsgTypes::StationServiceGroupMsg;

    case MsgTypes::OrderUpdateMsg:
    case MsgTypes::TradeUpdateMsg:
    case MsgTypes::LogMsg:
    case MsgTypes::PositionMsg:
    case MsgTypes::OrderIdMsg:
    case MsgTypes::BulletOrderUpdateMsg:
    case MsgTypes::BulletTradeUpdateMsg:
    case MsgTypes::FuturesOrderUpdateMsg:
    case MsgTypes::FuturesTradeUpdateMsg:
    case MsgTypes::GeneralEventMsg:
    case MsgTypes::OptionsOrderUpdateMsg:
    case MsgTypes::OptionsTradeUpdateMsg:
    case MsgTypes::ForexOrderUpdateMsg:
    case MsgTypes::ForexTradeUpdateMsg:
    case MsgTypes::RiskUpdateMsg:
      return MsgTypes::AcctEventGroupMsg;

    default:
      return type;
  }
}
