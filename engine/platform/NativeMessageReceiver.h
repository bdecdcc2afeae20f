#pragma once
// A component that takes text messages from the native side. The native layer
// names an object and a method; the message reaches, on a later frame, every
// component of that object that receives the method (see NativeMessages).
//
//   class SDKBridge : public engine::Behaviour, public engine::NativeMessageReceiver {
//    public:
//     SDKBridge() { ReceiveNativeMessage("SdkLife", [](const std::string& text) { ... }); }
//   };

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class NativeMessageReceiver {
 public:
  using Handler = std::function<void(const std::string& text)>;

  virtual ~NativeMessageReceiver() = default;

  bool ReceivesNativeMessage(std::string_view method) const;
  // Runs the handler of `method`; false when this receiver has none.
  bool DeliverNativeMessage(std::string_view method, const std::string& text) const;

 protected:
  // Registers `method`, usually in the constructor; a second registration replaces the first.
  void ReceiveNativeMessage(std::string method, Handler handler);

 private:
  std::vector<std::pair<std::string, Handler>> handlers_;
};

}  // namespace engine
