#pragma once
// Adverts: the phone's adverts service and store review prompt as the game asks for them, and the
// player's consent to advertising tracking.
//
// The desktop has no adverts service and no store: StandInAdverts stands in. It shows a short
// overlay naming the advert (or the review request) for kShowSeconds and completes; a rewarded
// advert counts as watched to its end, so its reward is granted. The tracking check asks the
// player once, on the overlay's consent question, and answers false until the player has said yes
// (a question not yet answered, or answered no, is no consent).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/task.h"

namespace plat {

class SceneObject;
class TextWidget;

class Adverts {
 public:
  virtual ~Adverts() = default;
  // Whether the player allows advertising tracking.
  virtual bool trackingAllowed() = 0;
  // Ends when the advert has closed; true when one was shown.
  virtual Task<bool> showInterstitial(std::string name) = 0;
  // Ends when the advert has closed; true when it was watched to its end (its reward is owed).
  virtual Task<bool> showRewarded(std::string name) = 0;
  virtual Task<> requestReview() = 0;
};

class StandInAdverts final : public Adverts {
 public:
  static constexpr double kShowSeconds = 1.5;
  // The overlay shown while an advert plays, with its text; the consent question. Any may be null
  // (the advert is then only counted and logged).
  StandInAdverts(SceneObject* overlay = nullptr, TextWidget* overlayText = nullptr,
                 SceneObject* consentQuestion = nullptr)
      : overlay_(overlay), text_(overlayText), consentQuestion_(consentQuestion) {}
  // The overlay and the question, once the scene has them.
  void setOverlay(SceneObject* overlay, TextWidget* overlayText, SceneObject* consentQuestion) {
    overlay_ = overlay;
    text_ = overlayText;
    consentQuestion_ = consentQuestion;
  }

  bool trackingAllowed() override;
  Task<bool> showInterstitial(std::string name) override;
  Task<bool> showRewarded(std::string name) override;
  Task<> requestReview() override;

  // The consent question's two answers.
  void answerTracking(bool allowed);
  std::optional<bool> trackingAnswer() const { return answer_; }
  // What was shown, in order ("interstitial NAME", "rewarded NAME", "review").
  const std::vector<std::string>& shown() const { return shown_; }

 private:
  static Task<bool> show(StandInAdverts* self, std::string line, std::string text);

  SceneObject* overlay_;
  TextWidget* text_;
  SceneObject* consentQuestion_;
  std::optional<bool> answer_;
  std::vector<std::string> shown_;
};

}  // namespace plat
