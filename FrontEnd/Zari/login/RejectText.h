// Which words the login reject dialog shows for a rejected login reply: the server's own text, else
// the first reason it knows, and whether the reply still lets the trader try again.
#pragma once

class CBaseMsg;

namespace tvl::login {

// The resource id of the reply's first known reason (duplicate login, unknown trader id, wrong
// password, access denied, old version, in that order), else the "no reason" text.
unsigned RejectReasonTextId(const CBaseMsg& reply);
// False once the server says the maximum of failed logins is reached.
bool RejectAllowsRetry(const CBaseMsg& reply);

} // namespace tvl::login
