#pragma once

// What the daemon's start-up calls of the edit job service.
namespace editservice {

// Rebuilds the edit display list and the edit task map from the editing_list
// rows. Runs once at start, after the schema step. Until the edit records
// exist the rows stay in the database and nothing is loaded.
void LoadingEdtingList();

}  // namespace editservice
