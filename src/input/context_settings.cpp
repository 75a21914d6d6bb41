/*
 * Registers the fields of the authored navigation contexts with the engine's type description,
 * each under a string name; the two types form a tree, a settings object holding a list of
 * contexts.
 */
#include "input/context_settings.h"

namespace input {

void ContextStruct::Describe(engine::TypeBuilder<ContextStruct>& type) {
  // Each string is the key used by the authored settings, so a renamed member must keep its
  // string.
  type.Field("contextItems", &ContextStruct::contextItems)
      .Field("isScrollView", &ContextStruct::isScrollView)
      .Field("scrollRect", &ContextStruct::scrollRect)
      .Field("contextName", &ContextStruct::contextName)
      .Field("defaultSelectedItemIndex", &ContextStruct::defaultSelectedItemIndex)
      .Field("isActivatedContext", &ContextStruct::isActivatedContext)
      .Field("isButtonsControlled", &ContextStruct::isButtonsControlled)
      .Field("clickOnSelect", &ContextStruct::clickOnSelect)
      .Field("doNotDestroyOnClear", &ContextStruct::doNotDestroyOnClear)
      .Field("upInputAction", &ContextStruct::upInputAction)
      .Field("downInputAction", &ContextStruct::downInputAction);
}

void TirelContextSettings::Describe(engine::TypeBuilder<TirelContextSettings>& type) {
  type.Field("contextSettings", &TirelContextSettings::contextSettings);
}

}  // namespace input
