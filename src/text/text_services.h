#pragma once

namespace morvo {

// Registers the services that the text folder gives the drawing folder below it, and withdraws them.
void RegisterTextServices();
void WithdrawTextServices();

}  // namespace morvo
