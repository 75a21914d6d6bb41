#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/description.h"

namespace engine {

class ContentFiles;

// Reads the whole content the way the game would and reports every fault in one pass, each with its file, line and
// entry: every scene and template builds, every record asset reads as its kind, every language has the same terms
// with the same markup. The build runs it and fails on any fault, so that none is first met while playing.
class ContentCheck {
 public:
  explicit ContentCheck(const ContentFiles& files) : _files(files) {}

  // Record assets below a folder are of one described kind: ("assets/characters", reader of Character).
  using RecordReader = std::function<void(const Value& record, ReadContext& context)>;
  void AddRecordKind(std::string folder, RecordReader reader);
  template <DescribedType T>
  void AddRecordKind(std::string folder) {
    AddRecordKind(std::move(folder), [](const Value& record, ReadContext& context) {
      T scratch{};
      DescriptionOf<T>().Read(record, &scratch, context);
    });
  }

  // Every fault, in the order met.
  std::vector<std::string> Run();

 private:
  void CheckTrees(ReadContext& context, std::vector<std::string>& faults);
  void CheckRecords(ReadContext& context, std::vector<std::string>& faults);
  void CheckTerms(std::vector<std::string>& faults);

  const ContentFiles& _files;
  std::vector<std::pair<std::string, RecordReader>> _kinds;
};

// The markup tags of a text in order ("<b>", "</b>", "<br>"), by which two translations are compared.
std::vector<std::string> MarkupTags(std::string_view text);

}  // namespace engine
