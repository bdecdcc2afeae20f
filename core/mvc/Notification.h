#pragma once
// One notification: a name and whatever the sender gave with it. What a send form leaves
// out stays empty (0 for the number).

#include <optional>
#include <string>
#include <vector>

#include "core/mvc/Interfaces.h"
#include "engine/core/Value.h"

namespace Mvc::Patterns {

class Notification : public Interfaces::INotification {
 public:
  explicit Notification(std::string name);
  Notification(std::string name, engine::Value body);
  Notification(std::string name, engine::Value body, std::string type);
  Notification(std::string name, engine::Value body, int number);
  Notification(std::string name, std::vector<engine::Value> bodys);

  const std::string& Name() const override { return m_name; }
  const engine::Value& Body() const override { return m_body; }
  void SetBody(engine::Value body) override { m_body = std::move(body); }
  const engine::Value& Bodys() const override { return m_bodys; }
  void SetBodys(std::vector<engine::Value> bodys) override { m_bodys = engine::Value(std::move(bodys)); }
  const std::optional<std::string>& Type() const override { return m_type; }
  void SetType(std::optional<std::string> type) override { m_type = std::move(type); }
  // Three lines: the name, the body's own text (a string as it is) and the type, "null" for what is absent.
  std::string ToString() const override;
  int Number() const override { return m_number; }
  void SetNumber(int number) override { m_number = number; }

 private:
  std::string m_name;
  std::optional<std::string> m_type;
  engine::Value m_body;
  engine::Value m_bodys;
  int m_number = 0;
};

}  // namespace Mvc::Patterns
