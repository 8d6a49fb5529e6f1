// A cheap, weak handle on one object of the scene. A handle on nothing, or on a destroyed object, is inert.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/geometry.h"

using Action = std::function<void()>;

class Node {
 public:
  struct State;  // the platform's own

  Node() = default;
  explicit Node(std::weak_ptr<State> state) : state_(std::move(state)) {}

  static Node Root();

  explicit operator bool() const { return !state_.expired(); }
  bool operator==(const Node& other) const { return state_.lock() == other.state_.lock(); }

  // The tree. Only named objects count: unnamed wrappers are see-through.
  std::string Name() const;
  Node Parent() const;
  std::vector<Node> Children() const;
  // Follows a slash path. One that finds nothing is a diagnostic.
  Node Find(std::string_view path) const;
  // The child of exactly this name, if there is one.
  Node Child(std::string_view name) const;
  std::vector<Node> FindAll(std::string_view name) const;
  void SetSiblingIndex(int index) const;

  // Makes a copy of a `Template`, as the last child of `parent` or else of the template's own parent.
  Node Clone(std::string_view name, const Node& parent = {}) const;
  void Destroy() const;
  // The rows of a list: the children that `Clone` made, or those of them that have this name.
  std::vector<Node> Clones() const;
  std::vector<Node> Clones(std::string_view name) const;
  // Empties a list: destroys the children that `Clone` made.
  void DestroyClones() const;

  // The node's own flag; it shows only while all its parents are active too.
  bool IsActive() const;
  bool IsShowing() const;
  void SetActive(bool active) const;

  // Looks.
  std::string Text() const;
  void SetText(std::string_view text) const;
  // A picture is named as `Picture.qml` tells.
  std::string Picture() const;
  void SetPicture(std::string_view picture) const;
  // Multiplies a picture by the colour, or colours a text or a shape.
  Color Tint() const;
  void SetTint(Color tint) const;
  float Alpha() const;
  void SetAlpha(float alpha) const;
  // How much of a bar or ring is drawn, from 0 to 1.
  float Fill() const;
  void SetFill(float fill) const;
  // Any other property that the object's QML declares, for states such as "selected".
  void SetFlag(const char* property, bool value) const;
  void SetNumber(const char* property, double value) const;
  void SetString(const char* property, std::string_view value) const;
  bool Flag(const char* property) const;
  double Number(const char* property) const;

  // Place, in world units: the node's centre from the centre of the item that holds it, or of the screen.
  // An object that is moved from here must not be anchored in the scene.
  Vec2 Position() const;
  void SetPosition(Vec2 position) const;
  Vec2 WorldPosition() const;
  void SetWorldPosition(Vec2 position) const;
  // Where a point given from this node's centre lies on the screen.
  Vec2 ToWorld(Vec2 local) const;
  Vec2 Size() const;
  float Scale() const;
  void SetScale(float scale) const;
  // Degrees, counter-clockwise.
  float Rotation() const;
  void SetRotation(float degrees) const;
  // Among siblings, a higher order is drawn later. The named layers are listed by the scene's root.
  void SetDrawOrder(int order) const;
  void SetSortingLayer(std::string_view layer) const;

  // Taps. Bound actions stay for good and run first; added ones come and go.
  bool IsInteractable() const;
  void SetInteractable(bool interactable) const;
  void BindTap(Action action) const;
  void AddTap(Action action) const;
  void RemoveAddedTaps() const;
  // Replaces the added actions.
  void SetTap(Action action) const;
  // On the root: runs for every tap on a button anywhere in the scene.
  void BindAnyButtonTap(Action action) const;

  // Toggles and input fields. Their actions run for what the user does, not for what the code sets.
  bool IsOn() const;
  void SetOn(bool on) const;
  void BindToggle(std::function<void(bool on)> action) const;
  void BindEdit(std::function<void(const std::string& text)> action) const;
  void BindSubmit(Action action) const;
  void SetFocus(bool focus) const;

  // On a scroll list, or on anything inside one.
  void ScrollToTop() const;
  void ScrollToBottom() const;

  // A clip is a named animation declared inside the object. Stopping one leaves the object as the clip's end does.
  void PlayClip(std::string_view clip) const;
  void StopClip(std::string_view clip) const;
  bool IsClipPlaying(std::string_view clip) const;

 private:
  friend struct NodeAccess;
  std::weak_ptr<State> state_;
};
