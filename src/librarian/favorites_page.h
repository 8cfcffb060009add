#pragma once
// The favourites page: the user's folders of favourite tones. The main page opens it in one of three
// modes (CommonState::command): "Show" to browse, audition and pick a favourite as the current tone,
// "Add" to put the current tone into folders, "Delete" to take it out of them. Folders are made and
// deleted here, and all favourites are exported to and imported from files.
//
// Every change of the favourites is written to the setting "Favorites" at once, so that the main
// page's next reading of the setting finds it; it is made to the favourites as the setting holds them
// at that moment, so another running copy's changes stay. A stored value that could not be read at
// all is not overwritten until the user agrees.
#include "catalogue/tone.h"
#include "core/page.h"
#include "core/status_line.h"
#include "librarian/favorites_list.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <memory>

namespace velmora::librarian {

class Favorites : public core::Page {
    Q_OBJECT
public:
    explicit Favorites(core::PageContext context, QWidget* parent = nullptr);
    void OnNavigatedTo(const core::NavParam& param) override;

    std::shared_ptr<core::CommonState> commonState;
    // Index of the folder selected last; -1 before any.
    int currentFolder = -1;
    // False only while the folder list is being rebuilt.
    bool handleControlEvents = true;

    QWidget* gcFolders = nullptr;
    QListWidget* lvFolders = nullptr;
    QListWidget* lvFavorites = nullptr;
    QPushButton* btnReturn = nullptr;
    QPushButton* btnLoad = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnPlayStop = nullptr;
    QPushButton* btnContext = nullptr;
    QPushButton* btnDeleteFolder = nullptr;
    QPushButton* btnNewFolder = nullptr;
    QLineEdit* tbNewFolder = nullptr;
    QLabel* tbItemInstructions = nullptr;
    QLabel* tbContextInstructions = nullptr;
    QLabel* tbGeneralInstructions = nullptr;
    // What could not be read or stored; empty when all is well.
    core::StatusLine* tbMessage = nullptr;

    void UpdateFoldersList();
    void UpdateFavoritesList(int folderIndex);
    // Stores the changes made since the last store (StoreFavorites): each is made to the favourites
    // as the setting holds them then, another running copy's changes with them, and the page shows
    // that result and says which change could not be made. Says so on the page when the store
    // refuses. A stored value that could not be read is replaced only after the user agrees
    // (`replaceUnreadable`); until then, as after a refusal, the model keeps the changes
    // (FavoritesList::pending).
    bool SaveToLocalSettings(bool replaceUnreadable = false);
    // Appends the folders of a stored settings string to the model (which it makes when absent);
    // what could not be read is kept in its folder and counted in the result.
    FavoritesReadResult UnpackFoldersWithFavoritesString(const QVariant& stored);
    // Export and import through the file pickers.
    void Save();
    void Load();

    // The mark put before a folder's name when the gesture of this mode applies to it.
    static constexpr QChar MARK = u'*';

private:
    enum class Mode : std::uint8_t { SHOW, ADD, DELETE, OTHER };

    void lvFolders_SelectionChanged();
    void lvFolders_DoubleTapped();
    void lvFavorites_SelectionChanged();
    void lvFavorites_DoubleTapped();
    void btnContext_Click();
    void btnNewFolder_Click();
    void tbNewFolder_Changed();
    void btnDeleteFolder_Click();
    void btnReturn_Click();
    void btnPlayStop_Click();

    FavoritesList& List();
    QString CurrentName() const;
    int SelectedFolder() const;
    int SelectedFavorite() const;
    // The favourite selected in the favourites list, as the new current tone (with its catalogue row).
    bool TakeSelectedFavorite();
    // Adds or removes the current tone by the selected folder, when its row is marked.
    void ChangeSelectedFolder();
    // Removes the tone (same group, category and name) from the selected folder and saves.
    void DeleteFavorite(const catalogue::Tone& tone);
    void SendProgramChange(const catalogue::Tone& tone);
    void ReturnToMainPage();
    bool NewFolderNameAllowed() const;
    void ShowMessage(const QString& text);
    void AdoptImported(FavoritesList imported, int unread);
    void TellFailure(const QString& title, const QString& text);
    void AskToReplaceUnreadable();
    // Why the model holds changes that the store has not.
    QString UnstoredText();
    // `text`, and after it which key of the settings file stood in the way of the last write, if one did.
    QString WithWriteRefusal(const QString& text) const;

    Mode mode = Mode::OTHER;
    int shownFolder = -1;
    bool askingToReplace = false;
};

}  // namespace velmora::librarian
