# The two commands a new user needs: `make run` and `make test`.
# Both install the Debian packages the build needs (once), configure and build.
# `make deb` builds the Debian package (build-deb/tavinex3_*.deb), the way a
# person installs the program. `make install` (PREFIX, default /usr/local)
# puts the program, its desktop entry, icons, MIME type, manual pages and the
# sample book under PREFIX, for developers.
# `make fuzz`, `make bench`, `make screenshots` and `make sample-book` are for developers.

BUILD    ?= build
JOBS     ?= $(shell nproc)
# libheif decodes HEIC/HEIF phone photos, Qt's image-format plug-ins read WebP.
PACKAGES := cmake g++ make pkg-config qt6-base-dev qt6-translations-l10n libgl-dev fonts-noto-cjk fonts-vlgothic \
            libheif-dev qt6-image-formats-plugins
FUZZ_PACKAGES := clang libclang-rt-14-dev
SCREENSHOT_PACKAGES := xvfb xauth poppler-utils
# The tests also drive a real X display (and compare its screenshots), read the PDF files the program
# writes, register into a book on an exFAT file system, as on a USB stick,
# and print on a CUPS server of their own.
TEST_PACKAGES := xvfb xauth xdotool x11-apps poppler-utils exfatprogs exfat-fuse cups-daemon cups-client
# The phone pictures' tests make their HEIC and WebP files with the formats'
# own encoders.
TEST_PACKAGES += libheif-examples webp
# The package test builds the Debian package, checks it and opens a book with
# xdg-open in its program, as a file manager's double-click does.
TEST_PACKAGES += debhelper dpkg-dev lintian appstream desktop-file-utils shared-mime-info \
                 libglib2.0-bin xdg-utils
# What debian/control's Build-Depends names, and the tools of dpkg-buildpackage.
DEB_PACKAGES := debhelper dpkg-dev cmake g++ pkg-config qt6-base-dev libgl-dev libheif-dev
# The benchmark also times the start-up on an X display of its own, and a
# registration on an exFAT file system held to a USB stick's speeds.
BENCH_PACKAGES := xvfb exfatprogs exfat-fuse
PREFIX   ?= /usr/local
FUZZ_SECONDS ?= 60
SUDO     := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
CONFIG   := -DCMAKE_BUILD_TYPE=RelWithDebInfo
TEST_ENV := QT_QPA_PLATFORM=offscreen

# Installs the Debian packages named in $(1) that are not installed yet.
define install_missing
	@missing=$$(for p in $(1); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	    echo "Installing: $$missing"; \
	    $(SUDO) apt-get update -qq && \
	    DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi
endef

.PHONY: all run test test-sanitized packages configure build fuzz bench clean install screenshots sample-book deb

all: build

packages:
	$(call install_missing,$(PACKAGES))

configure: packages
	cmake -S . -B $(BUILD) $(CONFIG) >/dev/null

build: configure
	cmake --build $(BUILD) -j$(JOBS)

# The program alone: the tests and tools are built by `make test`.
run: configure
	cmake --build $(BUILD) --target tavinex3 -j$(JOBS)
	./$(BUILD)/bin/tavinex3

# The whole suite, each test program once as built and once linked with the
# program's code built with AddressSanitizer and UndefinedBehaviorSanitizer
# (sanitized_*): any report fails the run. The tests on an X display and of
# the package run once.
test: build
	$(call install_missing,$(TEST_PACKAGES))
	cd $(BUILD) && $(TEST_ENV) ctest --output-on-failure -j$(JOBS)

# The sanitized test programs alone.
test-sanitized: build
	$(call install_missing,$(TEST_PACKAGES))
	cd $(BUILD) && $(TEST_ENV) ctest --output-on-failure -j$(JOBS) -L sanitized

# Fuzzes the book reader from the seed books in fuzz/corpus, then the
# picture-header reader from the seed pictures in fuzz/picture_corpus, each
# for FUZZ_SECONDS; what either finds is kept in build-fuzz/findings.
fuzz: packages
	$(call install_missing,$(FUZZ_PACKAGES))
	cmake -S . -B build-fuzz $(CONFIG) -DCMAKE_CXX_COMPILER=clang++ -DTAVINEX_FUZZ=ON >/dev/null
	cmake --build build-fuzz --target book_reader_fuzz picture_header_fuzz -j$(JOBS)
	mkdir -p build-fuzz/corpus build-fuzz/picture_corpus build-fuzz/findings
	cp fuzz/corpus/* build-fuzz/corpus/
	cp fuzz/picture_corpus/* build-fuzz/picture_corpus/
	build-fuzz/bin/book_reader_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=build-fuzz/findings/ build-fuzz/corpus
	build-fuzz/bin/picture_header_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	    -artifact_prefix=build-fuzz/findings/ build-fuzz/picture_corpus

# sudo only when PREFIX (or the folder it will be made in) is not writable.
install: build
	@target=$(PREFIX); while [ ! -e "$$target" ]; do target=$$(dirname "$$target"); done; \
	if [ -w "$$target" ]; then cmake --install $(BUILD) --prefix $(PREFIX); \
	else sudo cmake --install $(BUILD) --prefix $(PREFIX); fi

# The Debian package, built whole by dpkg-buildpackage from a copy of this
# tree in build-deb/, where the package lands: build-deb/tavinex3_*.deb.
deb:
	$(call install_missing,$(DEB_PACKAGES))
	rm -rf build-deb
	mkdir -p build-deb/tavinex3
	tar -c --exclude='./build*' --exclude=./.git --exclude='./obj-*' . | tar -x -C build-deb/tavinex3
	cd build-deb/tavinex3 && DEB_BUILD_OPTIONS=parallel=$(JOBS) dpkg-buildpackage -b -us -uc
	@ls build-deb/*.deb

# The README's pictures of the real window, taken under Xvfb (docs/*.png),
# and the same screens at 150 % and 200 % in $(BUILD)/screenshots-150 and -200.
screenshots: packages
	$(call install_missing,$(SCREENSHOT_PACKAGES))
	cmake -S . -B $(BUILD) $(CONFIG) >/dev/null
	cmake --build $(BUILD) --target screenshot -j$(JOBS)
	tools/screenshots.sh $(BUILD)

# Draws the sample bird book's pictures and writes its book file again.
sample-book: packages
	cmake -S . -B $(BUILD) $(CONFIG) >/dev/null
	cmake --build $(BUILD) --target make_sample_book -j$(JOBS)
	./$(BUILD)/bin/make_sample_book samples/鳥類図鑑

# Measures the program against bare Qt baselines on a book of 991 records
# with real-size photos; prints the table, writes bench/results.md and fails
# when a target is missed.
bench: packages
	$(call install_missing,$(BENCH_PACKAGES))
	cmake -S . -B build-bench $(CONFIG) >/dev/null
	cmake --build build-bench --target tavinex_bench -j$(JOBS)
	$(TEST_ENV) build-bench/bin/tavinex_bench

clean:
	rm -rf $(BUILD) build-fuzz build-bench build-deb
