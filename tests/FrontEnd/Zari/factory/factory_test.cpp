// The factory's contract: types without a class come back as the very message passed in, classes
// are made only inside 1 to 194, and a body that fails to decode is reported once and still handed on
// unconverted.
#include "tests/FrontEnd/Zari/factory/FactoryTestSupport.h"

#if TVL_HAS_ORDERS
#include "msg/orders/OrderUpdateMsg.h"
#endif

using factorytest::NeutralHost;

TEST(MsgFactory, TypesWithoutAClassReturnTheReceivedMessage) {
    const auto& table = tvl::zari::MsgTypeTable();
    // 7 (UDP administration) and 8 (registration table) have no row in any build.
    for (int type : {-5, 0, 7, 8, 195, 196, 255, 256, 1000}) {
        SCOPED_TRACE(type);
        CBaseMsg received;
        received.MsgType = type;
        received.RawMsg = std::string("raw");
        NeutralHost host;
        const tvl::zari::TypedMsg made = tvl::zari::CreateTypedMsg(&received, nullptr, host);
        EXPECT_EQ(made.msg, &received);
        EXPECT_TRUE(made.decoded);
        EXPECT_EQ(received.RawMsg, std::string("raw")) << "nothing taken over";
        EXPECT_EQ(host.decodeErrors, 0);
    }
    EXPECT_EQ(table.Incoming(7), nullptr);
    EXPECT_EQ(table.Incoming(195), nullptr);
    EXPECT_EQ(table.Incoming(-1), nullptr);
    NeutralHost host;
    EXPECT_EQ(tvl::zari::CreateTypedMsg(nullptr, nullptr, host).msg, nullptr);
}

TEST(MsgFactory, NoRowOutsideTheReceivedRange) {
    // Rows exist only for 1..194; 195 (account balance update) has a class in the library but none
    // in the factory.
    const auto& table = tvl::zari::MsgTypeTable();
    for (int type = 195; type < tvl::zari::CMsgTypeTable::kSize; ++type)
        EXPECT_EQ(table.Incoming(type), nullptr) << type;
    EXPECT_EQ(table.Incoming(0), nullptr);
}

#if TVL_HAS_ORDERS
TEST(MsgFactory, DecodeFailureIsReportedOnItsConnectionAndTheMessageComesBackUnconverted) {
    // Sym and OrderTime are read before the malformed field stops the decoder.
    std::string frame = tvltest::TextFrame(19, "3=ORD~12=1~29=XYZ.CA~104=093000~garbage~");
    factorytest::CanadaHost host;
    int connection = 0;
    auto made = factorytest::Receive(frame, host, &connection);
    ASSERT_NE(made->typed, &made->received);
    auto* update = dynamic_cast<COrderUpdateMsg*>(made->typed);
    ASSERT_NE(update, nullptr);
    EXPECT_FALSE(made->decoded);
    EXPECT_EQ(host.decodeErrors, 1);
    EXPECT_EQ(host.lastErrorType, 19);
    EXPECT_EQ(host.lastErrorConnection, &connection) << "reported on the connection it came on";
    EXPECT_EQ(update->Sym, "XYZ.CA");
    EXPECT_EQ(update->OrderTime, "093000");
    EXPECT_EQ(update->MsgType, 19);
}

TEST(MsgFactory, TypedMessageTakesOverTheRawFrameAndTheReceivedOneKeepsItsHeader) {
    COrderUpdateMsg sent;
    sent.MsgType = static_cast<int>(MsgTypes::FuturesOrderUpdateMsg);
    sent.Sym = "ESZ4";
    sent.SourceThreadId = 77;
    std::string frame = tvltest::Encode(sent);
    NeutralHost host;
    auto made = factorytest::Receive(frame, host);
    auto* update = dynamic_cast<COrderUpdateMsg*>(made->typed);
    ASSERT_NE(update, nullptr);
    EXPECT_EQ(update->Sym, "ESZ4");
    EXPECT_EQ(update->SourceThreadId, 77);
    EXPECT_TRUE(update->RawMsg.has_value());
    EXPECT_FALSE(made->received.RawMsg.has_value());
    EXPECT_EQ(made->received.MsgType, 130);
    EXPECT_EQ(made->received.SourceThreadId, 77);
}

// The order connection's way: the frame read straight into a new object of its type's class and
// decoded there; the factory then takes that object as made and converts it once.
TEST(MsgFactory, AMessageMadeOfItsClassOnArrivalIsTakenAsMadeAndConvertedOnce) {
    std::unique_ptr<CBaseMsg> msg(tvl::zari::NewOfReceivedType(19));
    ASSERT_NE(dynamic_cast<COrderUpdateMsg*>(msg.get()), nullptr);
    ASSERT_TRUE(BaseMsgFromFrame(tvltest::TextFrame(19, "3=ORD~12=1~29=XYZ.CA~104=093000~"), *msg));
    ASSERT_TRUE(tvl::zari::DecodeAsReceivedType(*msg));
    factorytest::CanadaHost host;
    const tvl::zari::TypedMsg made = tvl::zari::CreateTypedMsg(msg.get(), nullptr, host);
    EXPECT_EQ(made.msg, msg.get());
    EXPECT_TRUE(made.decoded);
    const auto& update = static_cast<const COrderUpdateMsg&>(*msg);
    EXPECT_EQ(update.Object, "ORD");
    EXPECT_EQ(update.Sym, "XYZ");
    EXPECT_EQ(update.OrderTime, "L:093000") << "converted once";
    EXPECT_EQ(host.decodeErrors, 0);
}

TEST(MsgFactory, OnlyItsOwnClassWithAGoodBodyDecodesAsItsType) {
    for (int type : {-1, 0, 7, 195, 1000})
        EXPECT_EQ(tvl::zari::NewOfReceivedType(type), nullptr) << type;
    // A bare message of a type with a class is not that class.
    CBaseMsg bare;
    ASSERT_TRUE(BaseMsgFromFrame(tvltest::TextFrame(19, "3=ORD~12=1~29=IBM~"), bare));
    EXPECT_FALSE(tvl::zari::DecodeAsReceivedType(bare));
    std::unique_ptr<CBaseMsg> broken(tvl::zari::NewOfReceivedType(19));
    ASSERT_TRUE(BaseMsgFromFrame(tvltest::TextFrame(19, "3=ORD~12=1~29=IBM~garbage~"), *broken));
    EXPECT_FALSE(tvl::zari::DecodeAsReceivedType(*broken));
}
#endif
