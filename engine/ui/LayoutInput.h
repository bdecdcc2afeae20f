#pragma once
// A component that tells layout groups and size fitters how big its object
// wants to be: minimum, preferred and flexible sizes per axis (a negative
// value means "no opinion"). Among several on one object the highest
// priority that has an opinion wins.

namespace engine {

class LayoutInput {
 public:
  virtual ~LayoutInput() = default;
  // Called bottom-up before the sizes are read; horizontal first, then vertical
  // (vertical sizes may depend on the width just laid out, as wrapped text does).
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const { return 0; }
  virtual float preferredWidth() const { return 0; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return 0; }
  virtual float preferredHeight() const { return 0; }
  virtual float flexibleHeight() const { return -1; }
  virtual int layoutPriority() const { return 0; }
};

}  // namespace engine
