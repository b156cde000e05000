// Keys that transmit an order: the keypad's Enter, and Enter with Ctrl held.
#pragma once
class QKeyEvent;

bool IsTransmitKey(const QKeyEvent* e);
bool IsAltTransmitKey(const QKeyEvent* e);
