/*
 * Writes canvases and sounds as .png and .wav files below one root folder and gathers their
 * resource paths for a sorted manifest. Images and sounds both pass through prepare, which records
 * the path and creates the folder before the writer runs. Errors go to stderr and set a flag that
 * stays set instead of stopping the run, so failed() gives its full answer only after
 * write_manifest.
 */
#include "asset_sink.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <utility>

#include "png_output.h"
#include "wav_output.h"

namespace asset_gen {

Asset_sink::Asset_sink(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path Asset_sink::prepare(const std::string& resource_path, const char* extension) {
    // Paths are compared without their extension, so an image and a sound of the same name also
    // count as a repeat. A repeated path is still added and counted again.
    if (std::find(paths_.begin(), paths_.end(), resource_path) != paths_.end()) {
        std::cerr << "zelk_asset_gen: " << resource_path << " generated twice\n";
        failed_ = true;
    }
    paths_.push_back(resource_path);
    std::filesystem::path file = root_ / (resource_path + extension);
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    return file;
}

void Asset_sink::image(const std::string& resource_path, const Canvas& canvas) {
    const std::filesystem::path file = prepare(resource_path, ".png");
    if (!write_png(file, canvas)) {
        std::cerr << "zelk_asset_gen: cannot write " << file.string() << '\n';
        failed_ = true;
    }
}

void Asset_sink::sound(const std::string& resource_path, const Sound& s) {
    const std::filesystem::path file = prepare(resource_path, ".wav");
    if (!write_wav(file, s)) {
        std::cerr << "zelk_asset_gen: cannot write " << file.string() << '\n';
        failed_ = true;
    }
}

void Asset_sink::write_manifest() {
    // Sorting a copy leaves paths_ in the order of generation.
    std::vector<std::string> sorted = paths_;
    std::sort(sorted.begin(), sorted.end());
    std::ofstream out(root_ / "manifest.txt", std::ios::binary | std::ios::trunc);
    for (const std::string& p : sorted) {
        out << p << '\n';
    }
    if (!out) {
        std::cerr << "zelk_asset_gen: cannot write the manifest\n";
        failed_ = true;
    }
}

}  // namespace asset_gen
