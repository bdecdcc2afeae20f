#pragma once
// The game's side of store orders: every payment gets an order id of its own,
// and every order whose purchase has been granted is remembered, so a payment
// answer or a store history that names an order again never grants it twice.
// Both are written to the store at once and committed by the grant's save.
//
//   stored key          form
//   "PayOrderSerial"    int, the last order number given (default 0)
//   "PayGrantedOrders"  the granted order ids joined by "," (default empty)
//
// An order id is "sb-" + the device's Unix seconds when the order was made +
// "-" + the order number: unique on this install, and across reinstalls too.

#include <set>
#include <string>

class PayOrders {
 public:
  static constexpr const char* kSerialKey = "PayOrderSerial";
  static constexpr const char* kGrantedKey = "PayGrantedOrders";

  // Reads both keys; damage is logged and reads as none.
  void Load();
  // A new order id; the order number is stored and committed before the id is handed out.
  std::string NewOrderId();
  bool IsGranted(const std::string& orderId) const { return _granted.contains(orderId); }
  // Remembers the order as granted and writes the list (committed by the caller's save).
  void MarkGranted(const std::string& orderId);

 private:
  int _serial = 0;
  std::set<std::string> _granted;
};
