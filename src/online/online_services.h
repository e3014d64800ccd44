#pragma once

namespace morvo {

// Registers the service client with the folders below it, and withdraws it.
void RegisterOnlineServices();
void WithdrawOnlineServices();

}  // namespace morvo
