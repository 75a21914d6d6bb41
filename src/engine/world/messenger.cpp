/*
 * Compares the function type a channel was created with against the one a caller uses, and throws
 * an error naming both when they differ.
 */
#include "engine/world/messenger.h"

#include "engine/base/error.h"
#include "engine/content/description.h"

namespace engine {

void Messenger::CheckSignature(const Entry& entry, std::string_view name, std::type_index signature) {
  if (entry.Signature != signature) {
    throw Error("The event {} is used with the arguments {} and also with {}", name,
                detail::PlainTypeName(entry.Signature), detail::PlainTypeName(signature));
  }
}

}  // namespace engine
